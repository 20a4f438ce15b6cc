// What sign-in hands to other modules: usage events and the per-tab session id, the device id of
// sync, the at-rest cipher and the local store's metadata. Gathered here so the page's tests can put
// stand-ins in their place.
import { getSessionId as sessionId, track as trackEvent } from "../../analytics";
import { deriveCipherKey as deriveKey, getDeviceId as deviceId, localStore } from "../../memory";

export type Track = (name: string, properties: Readonly<Record<string, string>>) => void;

export const track: Track | undefined = (name, properties) => trackEvent(name, properties);
export const getSessionId: (() => string) | undefined = sessionId;
export const getDeviceId: (() => string) | undefined = deviceId;
export const deriveCipherKey: ((accessToken: string) => Promise<void>) | undefined = deriveKey;
export const setMeta: ((key: string, value: string) => Promise<void>) | undefined = (key, value) =>
  localStore.setMeta(key, value);
