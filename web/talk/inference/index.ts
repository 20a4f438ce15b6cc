// Choosing where a turn is answered: the server models and the on-device ones, and the menu that
// offers them.
export { InferenceModeMenu } from "./InferenceModeMenu";
export { useLocalModels } from "./useLocalModels";
