// The embeddings web worker: the sentence model on ONNX Runtime's WebAssembly back end, fetched from
// the model hub the page names on first use and kept in the browser's cache.
import { env } from "@huggingface/transformers";
import runtimeWasm from "onnxruntime-web/ort-wasm-simd-threaded.asyncify.wasm?url";
import type { PageMessage } from "./embeddingsMessages";
import { createEmbeddingsWorker } from "./embeddingsWorker";

env.allowLocalModels = false;
env.useBrowserCache = true;
// The runtime's WebAssembly is one of the page's own assets, never a copy on a public CDN.
if (env.backends.onnx.wasm) env.backends.onnx.wasm.wasmPaths = { wasm: runtimeWasm };

const scope = self as unknown as DedicatedWorkerGlobalScope;
const worker = createEmbeddingsWorker({
  device: "wasm",
  post: (message) => scope.postMessage(message),
  pointAtModelHub: (base) => {
    env.remoteHost = `${base}/`;
  },
});
scope.addEventListener("message", (event: MessageEvent<PageMessage>) => void worker.handle(event.data));
