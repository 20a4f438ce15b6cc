// The preferences kept on this device: appearance, privacy and the UI language.
export { AppearanceSection, PrivacySection } from "./AppearanceSections";
export { LanguageSection } from "./LanguageSection";
