// The talk screen and the pieces only it shows: banners, form, toolbar, starter prompts and guides.
export { TalkScreen, type TalkScreenProps } from "./TalkScreen";
