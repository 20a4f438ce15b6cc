// What sign-in hands to modules the page does not have yet: usage events and the per-tab session id,
// the device id of sync, the at-rest cipher and the local store's metadata. Each joins by exporting its
// function here in place of `undefined`; until then sign-in leaves that step out, and a request field
// the step would fill (`session_id`, `device_fp`) is not sent.

export type Track = (name: string, properties: Readonly<Record<string, string>>) => void;

export const track: Track | undefined = undefined;
export const getSessionId: (() => string) | undefined = undefined;
export const getDeviceId: (() => string) | undefined = undefined;
export const deriveCipherKey: ((accessToken: string) => Promise<void>) | undefined = undefined;
export const setMeta: ((key: string, value: string) => Promise<void>) | undefined = undefined;
