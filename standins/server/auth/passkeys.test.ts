// Passkeys end to end with a software authenticator: registration, sign-in, and the forgeries that must fail.
// @vitest-environment node
import { beforeEach, describe, expect, it } from "vitest";
import { FakeAuthenticator, type CredentialJson } from "../test/fakeAuthenticator";
import { send, signIn, signedInStandin, type Session } from "../test/harness";

const kOrigin = "quvo-app://localhost";
const live = signedInStandin();
let authenticator: FakeAuthenticator;
let userHandle: string;

async function registrationOptions(token = live.session.access_token) {
  const response = await send(live.standin, "POST", "/auth/passkey/register", undefined, token);
  return (await response.json()) as {
    challenge: string;
    rp: { id: string };
    user: { id: string };
    excludeCredentials: { id: string }[];
  };
}

const finishRegistration = (attestation: CredentialJson, token = live.session.access_token) =>
  send(live.standin, "POST", "/auth/passkey/register/verify", attestation, token);

beforeEach(async () => {
  authenticator = new FakeAuthenticator();
  const options = await registrationOptions();
  userHandle = options.user.id;
  expect((await finishRegistration(authenticator.register(options.challenge, kOrigin, options.rp.id))).status).toBe(200);
});

async function challenge(): Promise<{ challenge: string; rpId: string }> {
  const response = await send(live.standin, "POST", "/auth/passkey/authenticate");
  return (await response.json()) as { challenge: string; rpId: string };
}

const verify = (assertion: CredentialJson) => send(live.standin, "POST", "/auth/passkey/verify", assertion);

describe("passkey sign-in", () => {
  it("signs in as the user who registered the passkey", async () => {
    const options = await challenge();
    const response = await verify(authenticator.assert(options.challenge, kOrigin, options.rpId, userHandle));
    expect(response.status).toBe(200);
    const tokens = (await response.json()) as Session;
    const me = async (token: string) =>
      (await (await send(live.standin, "GET", "/user/me", undefined, token)).json()) as { id: string };
    expect((await me(tokens.access_token)).id).toBe((await me(live.session.access_token)).id);
  });

  it("offers the registered passkey as excluded on the next registration", async () => {
    const options = await registrationOptions();
    expect(options.excludeCredentials.map((c) => c.id)).toEqual([authenticator.credentialId.toString("base64url")]);
  });

  it.each<[string, (assertion: CredentialJson) => CredentialJson, string]>([
    [
      "a signature over other data",
      (a) => {
        const foreign = new FakeAuthenticator().assert("x", kOrigin, "localhost", "");
        return { ...a, response: { ...a.response, signature: foreign.response.signature! } };
      },
      "Passkey signature does not verify",
    ],
    ["an unknown credential", (a) => ({ ...a, id: "AAAA" }), "Unknown passkey"],
    [
      "another user's handle",
      (a) => ({ ...a, response: { ...a.response, userHandle: "dXNlci05OQ" } }),
      "The passkey belongs to another user",
    ],
  ])("refuses %s", async (_, spoil, error) => {
    const options = await challenge();
    const response = await verify(spoil(authenticator.assert(options.challenge, kOrigin, options.rpId, userHandle)));
    expect(response.status).toBe(401);
    expect(await response.json()).toEqual({ error });
  });

  it.each([
    ["a page of another site", "https://example.com", "localhost", "The passkey was used on an unknown origin"],
    ["another relying party", kOrigin, "example.com", "The passkey belongs to another site"],
  ])("refuses an assertion made on %s", async (_, origin, rpId, error) => {
    const options = await challenge();
    const response = await verify(authenticator.assert(options.challenge, origin, rpId, userHandle));
    expect(response.status).toBe(401);
    expect(await response.json()).toEqual({ error });
  });

  it("refuses a replayed assertion and a challenge it never gave", async () => {
    const options = await challenge();
    const assertion = authenticator.assert(options.challenge, kOrigin, options.rpId, userHandle);
    expect((await verify(assertion)).status).toBe(200);
    authenticator.counter += 1;
    expect(await (await verify(assertion)).json()).toEqual({ error: "Passkey challenge expired or unknown" });
    const invented = authenticator.assert("aW52ZW50ZWQ", kOrigin, options.rpId, userHandle);
    expect((await verify(invented)).status).toBe(401);
  });

  it("refuses a counter that does not move on, as from a cloned key", async () => {
    const first = await challenge();
    expect((await verify(authenticator.assert(first.challenge, kOrigin, first.rpId, userHandle))).status).toBe(200);
    authenticator.counter -= 1;
    const second = await challenge();
    const response = await verify(authenticator.assert(second.challenge, kOrigin, second.rpId, userHandle));
    expect(await response.json()).toEqual({ error: "Passkey counter did not advance" });
  });

  it("lets an authentication challenge lapse after five minutes", async () => {
    const options = await challenge();
    live.standin.clock.advance(5 * 60 * 1000);
    const response = await verify(authenticator.assert(options.challenge, kOrigin, options.rpId, userHandle));
    expect(response.status).toBe(401);
  });
});

describe("passkey registration", () => {
  it("needs a signed-in user and its own challenge", async () => {
    expect((await send(live.standin, "POST", "/auth/passkey/register")).status).toBe(401);
    const other = await signIn(live.standin, "+15550004242");
    const options = await registrationOptions(other.access_token);
    // A challenge given to one user does not register a passkey for another.
    const response = await finishRegistration(new FakeAuthenticator().register(options.challenge, kOrigin, "localhost"));
    expect(response.status).toBe(401);
  });

  it("refuses the same credential twice", async () => {
    const options = await registrationOptions();
    expect((await finishRegistration(authenticator.register(options.challenge, kOrigin, "localhost"))).status).toBe(409);
  });

  it("refuses an attestation object that is not CBOR", async () => {
    const options = await registrationOptions();
    const attestation = new FakeAuthenticator().register(options.challenge, kOrigin, "localhost");
    attestation.response.attestationObject = "AAEC";
    expect((await finishRegistration(attestation)).status).toBe(400);
  });
});
