// The shell's device secret on the fake bridge: one secret, made on first ask (or the earlier one
// handed over), kept in a keyring or, with `inKeyring` false, in the fallback file.
import { bytesToBase64 } from "../encoding";
import type { FakeBridge } from "./fakeBridge";

export interface FakeDeviceSecret {
  /** The secret the shell keeps now; null after forget or before the first ask. */
  kept: string | null;
  inKeyring: boolean;
}

export function installFakeDeviceSecret(bridge: FakeBridge, inKeyring = true): FakeDeviceSecret {
  const state: FakeDeviceSecret = { kept: null, inKeyring };
  bridge.handle("plugin:device-secret|get", (args) => {
    state.kept ??=
      typeof args.earlier === "string" ? args.earlier : bytesToBase64(crypto.getRandomValues(new Uint8Array(32)));
    return { secret: state.kept, inKeyring: state.inKeyring };
  });
  bridge.handle("plugin:device-secret|forget", () => {
    state.kept = null;
    return null;
  });
  return state;
}
