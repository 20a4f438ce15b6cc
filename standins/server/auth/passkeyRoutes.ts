// Passkeys: registration for a signed-in user and sign-in by assertion, each against a one-time challenge.
import { randomBytes } from "node:crypto";
import type { Clock } from "../clock";
import type { RequestContext } from "../http/context";
import { jsonObject, objectField, optionalString, stringField, type JsonObject } from "../http/fields";
import { badRequest, HttpError, unauthorized } from "../http/httpError";
import { json } from "../http/replies";
import type { Route } from "../http/router";
import { isoNow, type Services } from "../services";
import { requireUser } from "./session";
import { hasName, userById } from "./users";
import {
  authenticatorDataOfAttestation,
  checkClientData,
  checkRelyingParty,
  decodeBase64url,
  isAssertionSigned,
  parseAuthenticatorData,
} from "./webauthn";

const kChallengeLifetimeMs = 5 * 60 * 1000;
const kCeremonyTimeoutMs = 60_000;

type Ceremony = "register" | "authenticate";

class Challenges {
  private readonly pending = new Map<string, { ceremony: Ceremony; userId: string | null; expiresAt: number }>();

  constructor(private readonly clock: Clock) {}

  issue(ceremony: Ceremony, userId: string | null): string {
    const challenge = randomBytes(32).toString("base64url");
    this.pending.set(challenge, { ceremony, userId, expiresAt: this.clock.now() + kChallengeLifetimeMs });
    return challenge;
  }

  // Spent on first presentation, so a captured answer cannot be replayed.
  consume(challenge: string, ceremony: Ceremony, userId: string | null): boolean {
    const pending = this.pending.get(challenge);
    this.pending.delete(challenge);
    return (
      pending !== undefined &&
      pending.ceremony === ceremony &&
      pending.userId === userId &&
      pending.expiresAt > this.clock.now()
    );
  }
}

function credentialBody(ctx: RequestContext): { id: string; response: JsonObject } {
  const body = jsonObject(ctx);
  if (stringField(body, "type") !== "public-key") throw badRequest('"type" must be "public-key"');
  return { id: stringField(body, "id"), response: objectField(body, "response") };
}

function binary(response: JsonObject, key: string): Buffer {
  return decodeBase64url(stringField(response, key), key);
}

function userHandleOf(userId: string): string {
  return Buffer.from(userId).toString("base64url");
}

function registrationOptions(services: Services, challenges: Challenges, ctx: RequestContext) {
  const user = requireUser(services, ctx);
  const name = user.email ?? user.phone ?? user.id;
  return json({
    challenge: challenges.issue("register", user.id),
    rp: { id: services.options.rpId, name: "Quvo (local stand-in)" },
    user: { id: userHandleOf(user.id), name, displayName: hasName(user) ? user.firstName : name },
    pubKeyCredParams: [
      { type: "public-key", alg: -7 },
      { type: "public-key", alg: -257 },
    ],
    timeout: kCeremonyTimeoutMs,
    attestation: "none",
    authenticatorSelection: { userVerification: "preferred" },
    excludeCredentials: services.state.passkeys
      .filter((passkey) => passkey.userId === user.id)
      .map((passkey) => ({ id: passkey.credentialId, type: "public-key", transports: ["internal", "hybrid"] })),
  });
}

function finishRegistration(services: Services, challenges: Challenges, ctx: RequestContext) {
  const user = requireUser(services, ctx);
  const { id, response } = credentialBody(ctx);
  const clientDataJson = binary(response, "clientDataJSON");
  const { challenge } = checkClientData(clientDataJson, "webauthn.create");
  if (!challenges.consume(challenge, "register", user.id)) {
    throw unauthorized("Passkey challenge expired or unknown");
  }
  const data = parseAuthenticatorData(authenticatorDataOfAttestation(binary(response, "attestationObject")));
  checkRelyingParty(data, services.options.rpId);
  if (!data.credential) throw badRequest("The attestation carries no credential");
  const credentialId = data.credential.id.toString("base64url");
  if (credentialId !== id) throw badRequest("The credential id does not match the attestation");
  if (services.state.passkeys.some((passkey) => passkey.credentialId === credentialId)) {
    throw new HttpError(409, "This passkey is already registered");
  }
  services.state.passkeys.push({
    credentialId,
    userId: user.id,
    publicKey: data.credential.publicKey.jwk,
    algorithm: data.credential.publicKey.algorithm,
    signCount: data.signCount,
    createdAt: isoNow(services),
  });
  return json({ ok: true, credential_id: credentialId });
}

function authenticationOptions(services: Services, challenges: Challenges) {
  // No user is known before sign-in: an empty list lets the authenticator offer its discoverable passkeys.
  return json({
    challenge: challenges.issue("authenticate", null),
    rpId: services.options.rpId,
    allowCredentials: [],
    userVerification: "preferred",
    timeout: kCeremonyTimeoutMs,
  });
}

function finishAuthentication(services: Services, challenges: Challenges, ctx: RequestContext) {
  const { id, response } = credentialBody(ctx);
  const passkey = services.state.passkeys.find((candidate) => candidate.credentialId === id);
  if (!passkey) throw unauthorized("Unknown passkey");
  const clientDataJson = binary(response, "clientDataJSON");
  const { challenge } = checkClientData(clientDataJson, "webauthn.get");
  if (!challenges.consume(challenge, "authenticate", null)) {
    throw unauthorized("Passkey challenge expired or unknown");
  }
  const authenticatorData = binary(response, "authenticatorData");
  const data = parseAuthenticatorData(authenticatorData);
  checkRelyingParty(data, services.options.rpId);
  const key = { jwk: passkey.publicKey, algorithm: passkey.algorithm };
  if (!isAssertionSigned(key, authenticatorData, clientDataJson, binary(response, "signature"))) {
    throw unauthorized("Passkey signature does not verify");
  }
  const userHandle = optionalString(response, "userHandle");
  if (userHandle && userHandle !== userHandleOf(passkey.userId)) {
    throw unauthorized("The passkey belongs to another user");
  }
  // A counter that does not move on (when the authenticator keeps one) points to a cloned key.
  if ((data.signCount !== 0 || passkey.signCount !== 0) && data.signCount <= passkey.signCount) {
    throw unauthorized("Passkey counter did not advance");
  }
  passkey.signCount = data.signCount;
  const user = userById(services, passkey.userId);
  if (!user) throw unauthorized("Unknown passkey");
  return json(services.tokens.issue(user.id));
}

export function passkeyRoutes(services: Services): Route[] {
  const challenges = new Challenges(services.clock);
  return [
    {
      method: "POST",
      path: "/auth/passkey/register",
      handle: (ctx) => registrationOptions(services, challenges, ctx),
    },
    {
      method: "POST",
      path: "/auth/passkey/register/verify",
      handle: (ctx) => finishRegistration(services, challenges, ctx),
    },
    {
      method: "POST",
      path: "/auth/passkey/authenticate",
      handle: () => authenticationOptions(services, challenges),
    },
    {
      method: "POST",
      path: "/auth/passkey/verify",
      handle: (ctx) => finishAuthentication(services, challenges, ctx),
    },
  ];
}
