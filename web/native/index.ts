// What the rest of the front end may use of the native shell.
export { isNativeHost, invoke, transformCallback, unregisterCallback, Channel, hostSettings } from "./ipc";
export { listen, subscribe, emit } from "./event";
export type { NativeEvent, Unlisten } from "./event";
export * as sql from "./sql";
export type { ExecuteAnswer, SqlValue } from "./sql";
