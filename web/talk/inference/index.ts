// Which model answers a turn, in one place: the stored inference mode, the route it sends a turn on,
// the on-device models (loading, chat, the document writer) and the menu that offers them all.
export { InferenceModeMenu } from "./InferenceModeMenu";
export { useLocalModels } from "./useLocalModels";
export { currentInferenceMode, effectiveMode, localModelOf, setInferenceMode, useInferenceMode } from "./inferenceMode";
export { kSignedInEndpoint, kSignedOutEndpoint, talkRoute, type TalkRoute } from "./talkRoute";
export {
  cachedLocalModels,
  chatLocal,
  hasWebGPU,
  installLocalModelTestHook,
  writeDocumentLocal,
} from "./onDevice";
