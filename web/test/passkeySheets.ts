// A dismissed passkey sheet as each host delivers it: the browser's WebAuthn rejects with a
// "NotAllowedError", the phone's passkeys plugin with its words, which the bridge passes on as text.
import { vi } from "vitest";
import { installFakeBridge, type FakeBridge } from "./fakeBridge";

export interface DismissedSheet {
  via: "webAuthn" | "plugin";
  failure: unknown;
}

export const dismissedSheets: [string, DismissedSheet][] = [
  ["the browser's sheet", { via: "webAuthn", failure: new DOMException("The operation was aborted.", "NotAllowedError") }],
  ["the phone's sheet", { via: "plugin", failure: "Passkey dismissed by the user" }],
];

/**
 * Makes this host the one the sheet belongs to and has it dismissed by the next ceremony: WebAuthn's
 * `create` and `get`, or the plugin on an iPhone build. Returns the bridge it installed, if any.
 */
export function dismissNextSheet({ via, failure }: DismissedSheet): FakeBridge | undefined {
  const dismissed = vi.fn(() => Promise.reject(failure));
  vi.stubGlobal("PublicKeyCredential", class {});
  Object.defineProperty(navigator, "credentials", { value: { create: dismissed, get: dismissed }, configurable: true });
  if (via === "webAuthn") return undefined;
  const bridge = installFakeBridge();
  for (const command of ["plugin:passkeys|passkey_register", "plugin:passkeys|passkey_authenticate"]) {
    bridge.handle(command, () => {
      throw failure;
    });
  }
  vi.spyOn(navigator, "userAgent", "get").mockReturnValue("Mozilla/5.0 (iPhone; CPU iPhone OS 18_0 like Mac OS X)");
  return bridge;
}
