// The on-device model as other folders see it: its catalogue, whether the browser can run it and keeps
// it, loading, streamed chat with the assistant's prompt, and the document writer.
export { localModelCatalog, type LocalModel } from "./localModelCatalog";
export { hasWebGPU, type LocalChatMessage, type LocalProgress } from "./localLibrary";
export { cachedLocalModels, getLocalEngine, isModelCached, type ProgressCallback } from "./localEngine";
export { streamLocalChat, type LocalStreamOptions } from "./streamLocalChat";
export { buildLocalSystemPrompt, type LocalSystemOptions } from "./localSystemPrompt";
export { chatLocal, type LocalChatOptions } from "./chatLocal";
export { documentTemplates, writeDocumentLocal, type LocalDocumentOptions } from "./writeDocumentLocal";
export { installLocalModelTestHook } from "./testHook";
