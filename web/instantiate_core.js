// The core as emscripten makes it, except that it takes its WebAssembly module from the one
// the page's first script compiles while the page is read (compile_core.js), and only
// instantiates it.
GammastreuCore = (function (makeCore, compiledModule) {
  return (options = {}) => makeCore({
    ...options,
    instantiateWasm(imports, receiveInstance) {
      compiledModule
        .then((module) => WebAssembly.instantiate(module, imports)
          .then((instance) => receiveInstance(instance, module)));
      return {};  // the exports follow through receiveInstance
    },
  });
})(GammastreuCore, GammastreuCoreModule);
