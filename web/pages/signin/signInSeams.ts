// What sign-in hands to other modules: usage events and the per-tab session id, the device id of sync,
// the at-rest cipher and the local store's metadata. A module not built yet is `undefined` here;
// sign-in then leaves that step out, and a request field the step would fill (`session_id`,
// `device_fp`) is not sent.
import { deriveCipherKey as deriveKey, localStore } from "../../memory";

export type Track = (name: string, properties: Readonly<Record<string, string>>) => void;

export const track: Track | undefined = undefined;
export const getSessionId: (() => string) | undefined = undefined;
export const getDeviceId: (() => string) | undefined = undefined;
export const deriveCipherKey: ((accessToken: string) => Promise<void>) | undefined = deriveKey;
export const setMeta: ((key: string, value: string) => Promise<void>) | undefined = (key, value) =>
  localStore.setMeta(key, value);
