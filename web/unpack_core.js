// The core's WebAssembly module travels in the page gzip-compressed (less than half the
// bytes of the uncompressed module, in base64 all the same) and is unpacked by the
// browser's own DecompressionStream when the page starts the core; the core is otherwise
// made as emscripten makes it. The browser decodes the base64 itself, reading the module as
// a data address, and compiles the module while it is still being unpacked; where a browser
// refuses either, the module is decoded here and compiled whole.
GammastreuCore = (function (makeCore, packedModule) {
  async function streamed(imports) {
    const packed = await fetch('data:application/octet-stream;base64,' + packedModule);
    const unpacked = new Response(packed.body.pipeThrough(new DecompressionStream('gzip')),
                                  { headers: { 'Content-Type': 'application/wasm' } });
    return WebAssembly.instantiateStreaming(unpacked, imports);
  }
  async function whole(imports) {
    const text = atob(packedModule);
    const packed = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) packed[i] = text.charCodeAt(i);
    const unpacked = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
    const bytes = await new Response(unpacked).arrayBuffer();
    return WebAssembly.instantiate(bytes, imports);
  }
  return (options = {}) => makeCore({
    ...options,
    instantiateWasm(imports, receiveInstance) {
      const instantiate = WebAssembly.instantiateStreaming
        ? streamed(imports).catch(() => whole(imports)) : whole(imports);
      instantiate.then((result) => receiveInstance(result.instance, result.module));
      return {};  // the exports follow through receiveInstance
    },
  });
})(GammastreuCore, 'PACKED_CORE_MODULE');
