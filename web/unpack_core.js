// The core's WebAssembly module travels in the page gzip-compressed (less than half the
// bytes of the uncompressed module, in base64 all the same) and is unpacked by the
// browser's own DecompressionStream when the page starts the core; the core is otherwise
// made as emscripten makes it.
GammastreuCore = (function (makeCore, packedModule) {
  async function unpackedModule() {
    const text = atob(packedModule);
    const packed = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) packed[i] = text.charCodeAt(i);
    const unpacked = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Response(unpacked).arrayBuffer();
  }
  return (options = {}) => makeCore({
    ...options,
    instantiateWasm(imports, receiveInstance) {
      unpackedModule()
        .then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then((result) => receiveInstance(result.instance, result.module));
      return {};  // the exports follow through receiveInstance
    },
  });
})(GammastreuCore, 'PACKED_CORE_MODULE');
