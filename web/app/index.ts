// What the rest of the front end may use of the application frame.
export { startUp } from "./startup";
export { isTestBuild } from "./testBuild";
export {
  useVoiceState,
  VoiceStateProvider,
  type VoiceState,
  type VoiceStateContextValue,
  type VoiceStateValues,
} from "./VoiceStateContext";
