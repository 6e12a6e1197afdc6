// The core as emscripten makes it, except that it takes its WebAssembly module from the one
// the page's first script compiles while the page is read (compile_core.js), and only
// instantiates it: at once where the browser allows that, which saves a turn of the event
// loop before the first frame, else through the asynchronous call.
GammastreuCore = (function (makeCore, compiledModule) {
  return (options = {}) => makeCore({
    ...options,
    instantiateWasm(imports, receiveInstance) {
      compiledModule.then((module) => {
        let instance;
        try {
          instance = new WebAssembly.Instance(module, imports);
        } catch (refused) {
          WebAssembly.instantiate(module, imports)
            .then((later) => receiveInstance(later, module));
          return;
        }
        receiveInstance(instance, module);
      });
      return {};  // the exports follow through receiveInstance
    },
  });
})(GammastreuCore, GammastreuCoreModule);
