// What the rest of the front end may use of the native shell.
export { isNativeHost, invoke, transformCallback, unregisterCallback, Channel, hostSettings } from "./ipc";
export { listen, subscribe, emit } from "./event";
export type { NativeEvent, Unlisten } from "./event";
export * as deepLink from "./deepLink";
export * as desktopContext from "./desktopContext";
export * as dialog from "./dialog";
export * as fs from "./fs";
export * as microphone from "./microphone";
export * as opener from "./opener";
export * as passkeys from "./passkeys";
export * as resources from "./resources";
export * as speech from "./speech";
export * as sql from "./sql";
export * as talkEvents from "./talkEvents";
export type { ExecuteAnswer, SqlValue } from "./sql";
export type { DialogFilter, OpenDialogOptions } from "./dialog";
export * as updater from "./updater";
export type { Update } from "./updater";
