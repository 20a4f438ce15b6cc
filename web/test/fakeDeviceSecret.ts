// The shell's device secret on the fake bridge: one secret, made on first ask, and apart from it the
// earlier secret handed over, each kept in a keyring or, with `inKeyring` false, in a fallback file.
import { bytesToBase64 } from "../encoding";
import type { FakeBridge } from "./fakeBridge";

export interface FakeDeviceSecret {
  /** The secret the shell keeps now; null after forget or before the first ask. */
  kept: string | null;
  /** The earlier secret the shell keeps; null until one is handed over, and after it is forgotten. */
  earlier: string | null;
  inKeyring: boolean;
}

export function installFakeDeviceSecret(bridge: FakeBridge, inKeyring = true): FakeDeviceSecret {
  const state: FakeDeviceSecret = { kept: null, earlier: null, inKeyring };
  bridge.handle("plugin:device-secret|get", (args) => {
    state.kept ??= bytesToBase64(crypto.getRandomValues(new Uint8Array(32)));
    if (typeof args.earlier === "string") state.earlier ??= args.earlier;
    const answer = { secret: state.kept, inKeyring: state.inKeyring };
    return state.earlier === null ? answer : { ...answer, earlier: state.earlier };
  });
  bridge.handle("plugin:device-secret|forget_earlier", () => {
    state.earlier = null;
    return null;
  });
  bridge.handle("plugin:device-secret|forget", () => {
    state.kept = null;
    state.earlier = null;
    return null;
  });
  return state;
}
