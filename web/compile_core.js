// The core's WebAssembly module travels in the page gzip-compressed (less than half the
// bytes of the uncompressed module, in base64 all the same). This script stands first in the
// page, so that the browser unpacks and compiles the module while it still reads the rest of
// the page and its scripts; the core's start then only instantiates it (instantiate_core.js).
// The base64 is decoded in one call where the browser has it (a data address's fetch costs
// several times as long), the module unpacked by the browser's own DecompressionStream and
// compiled while it is still being unpacked; where a browser refuses the streamed compile,
// the module is unpacked whole and compiled then.
GammastreuCoreModule = (function (packedModule) {
  function bytesOf(base64) {
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(base64);
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }
  function unpacking(packed) {
    const unpacker = new DecompressionStream('gzip');
    const writer = unpacker.writable.getWriter();
    // A broken module shows in the reading side; the writer's own promises say it again.
    writer.write(packed).catch(() => {});
    writer.close().catch(() => {});
    return unpacker.readable;
  }
  async function compile() {
    const packed = bytesOf(packedModule);
    if (WebAssembly.compileStreaming) {
      try {
        return await WebAssembly.compileStreaming(
          new Response(unpacking(packed), { headers: { 'Content-Type': 'application/wasm' } }));
      } catch (refused) {
        // compiled whole below
      }
    }
    return WebAssembly.compile(await new Response(unpacking(packed)).arrayBuffer());
  }
  return compile();
})('PACKED_CORE_MODULE');
