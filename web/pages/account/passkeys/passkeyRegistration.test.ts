// The creation options going out to WebAuthn or the passkeys plugin, and the new credential coming back.
import { describe, expect, it } from "vitest";
import { newPasskeyOfCredential, newPasskeyOfPlugin, pluginRegisterOptions, webAuthnCreation } from "./passkeyRegistration";
import { registrationMessage } from "./usePasskeys";

const options = {
  challenge: "AQI",
  rp: { id: "localhost", name: "Quvo" },
  user: { id: "dXNlci0x", name: "+15550001111" },
  pubKeyCredParams: [{ type: "public-key", alg: -7 }],
  excludeCredentials: [{ id: "-w", type: "public-key" }],
};

describe("passkey registration", () => {
  it("decodes the challenge, user id and excluded ids for WebAuthn and fills the defaults", () => {
    const { publicKey } = webAuthnCreation(options);
    expect([...(publicKey!.challenge as Uint8Array)]).toEqual([1, 2]);
    expect(new TextDecoder().decode(publicKey!.user.id as Uint8Array)).toBe("user-1");
    expect(publicKey!.user.displayName).toBe("+15550001111");
    expect(publicKey!.excludeCredentials!.map((credential) => [...(credential.id as Uint8Array)])).toEqual([[0xfb]]);
    expect([publicKey!.timeout, publicKey!.attestation, publicKey!.authenticatorSelection?.userVerification]).toEqual([
      60000,
      "none",
      "preferred",
    ]);
  });

  it("gives the plugin its flat options with the same defaults", () => {
    expect(pluginRegisterOptions(options)).toEqual({
      challenge: "AQI",
      rp_id: "localhost",
      rp_name: "Quvo",
      user_id: "dXNlci0x",
      user_name: "+15550001111",
      user_display_name: "+15550001111",
      user_verification: "preferred",
      attestation: "none",
      timeout_ms: 60000,
      exclude_credentials: [{ id: "-w", transports: [] }],
    });
  });

  it("sends back the browser's and the plugin's credential in the verify body's form", () => {
    const bytes = (...values: number[]) => new Uint8Array(values).buffer;
    const credential = {
      id: "cred",
      rawId: bytes(0xfb, 0xff),
      type: "public-key",
      response: { attestationObject: bytes(1), clientDataJSON: bytes(2, 3) },
    } as unknown as PublicKeyCredential;
    expect(newPasskeyOfCredential(credential)).toEqual({
      id: "cred",
      rawId: "-_8",
      type: "public-key",
      response: { attestationObject: "AQ", clientDataJSON: "AgM" },
    });
    expect(
      newPasskeyOfPlugin({ credential_id: "c", raw_id: "r", attestation_object: "a", client_data_json: "j" }),
    ).toEqual({ id: "c", rawId: "r", type: "public-key", response: { attestationObject: "a", clientDataJSON: "j" } });
  });

  it.each([
    [new DOMException("The operation was aborted", "NotAllowedError"), { key: "cancelled" }],
    ["Passkey dismissed by the user", { key: "cancelled" }],
    [new Error('409: {"error":"This passkey is already registered"}'), { text: '409: {"error":"This passkey is already registered"}' }],
    [new Error(""), { key: "failed" }],
  ])("words the failure %s as %j", (failure, message) => {
    expect(registrationMessage(failure)).toEqual(message);
  });
});
