// The WebAuthn request built from the challenge, and the assertion of a browser or a phone.
import { describe, expect, it } from "vitest";
import {
  assertionOfCredential,
  assertionOfPlugin,
  pluginOptions,
  webAuthnRequest,
} from "./passkeyAssertion";

const bytes = (...values: number[]) => new Uint8Array(values);

describe("the WebAuthn request", () => {
  it("decodes the challenge and each allowed id, and fills the defaults", () => {
    const { publicKey } = webAuthnRequest({ challenge: "AQI", rpId: "quvo.app", allowCredentials: [{ id: "-w", type: "public-key" }] });
    expect([...(publicKey?.challenge as Uint8Array)]).toEqual([1, 2]);
    expect(publicKey?.allowCredentials?.map((credential) => [...(credential.id as Uint8Array)])).toEqual([[0xfb]]);
    expect(publicKey).toMatchObject({ rpId: "quvo.app", userVerification: "preferred", timeout: 60_000 });
  });

  it("keeps the server's verification, time limit and transports", () => {
    const { publicKey } = webAuthnRequest({
      challenge: "AQI",
      rpId: "quvo.app",
      allowCredentials: [{ id: "AA", type: "public-key", transports: ["internal", "hybrid"] }],
      userVerification: "required",
      timeout: 30_000,
    });
    expect(publicKey).toMatchObject({ userVerification: "required", timeout: 30_000 });
    expect(publicKey?.allowCredentials?.[0]?.transports).toEqual(["internal", "hybrid"]);
  });
});

describe("the assertion sent to the server", () => {
  const buffer = (...values: number[]) => bytes(...values).buffer;

  it("encodes a browser credential's binary values, with the user handle only when there is one", () => {
    const credential = (userHandle: ArrayBuffer | null) =>
      ({
        id: "cred-1",
        rawId: buffer(0xfb),
        type: "public-key",
        response: {
          authenticatorData: buffer(1),
          clientDataJSON: buffer(2),
          signature: buffer(0xff, 0xfe),
          userHandle,
        },
      }) as unknown as PublicKeyCredential;
    expect(assertionOfCredential(credential(buffer(3)))).toEqual({
      id: "cred-1",
      rawId: "-w",
      type: "public-key",
      response: { authenticatorData: "AQ", clientDataJSON: "Ag", signature: "__4", userHandle: "Aw" },
    });
    expect(assertionOfCredential(credential(null)).response).not.toHaveProperty("userHandle");
  });

  it("asks the phone's plugin with its own field names and defaults", () => {
    expect(pluginOptions({ challenge: "c", rpId: "quvo.app", allowCredentials: [{ id: "a" }] })).toEqual({
      challenge: "c",
      rp_id: "quvo.app",
      allow_credentials: [{ id: "a", transports: [] }],
      user_verification: "preferred",
      timeout_ms: 60_000,
    });
    expect(pluginOptions({ challenge: "c", rpId: "quvo.app" }).allow_credentials).toEqual([]);
  });

  it("passes the plugin's base64url values through as they are", () => {
    const result = {
      credential_id: "id",
      raw_id: "raw",
      authenticator_data: "auth",
      client_data_json: "client",
      signature: "sig",
    };
    expect(assertionOfPlugin(result)).toEqual({
      id: "id",
      rawId: "raw",
      type: "public-key",
      response: { authenticatorData: "auth", clientDataJSON: "client", signature: "sig" },
    });
    expect(assertionOfPlugin({ ...result, user_handle: "user" }).response.userHandle).toBe("user");
  });
});
