// The identity side of the wallet: one skill credential issued to every user, its verification, and
// the people a user connected with by scanning their code.
import { createHash } from "node:crypto";
import { forUser } from "../auth/session";
import type { RequestContext } from "../http/context";
import { jsonObject, nonBlankField, optionalString } from "../http/fields";
import { badRequest, notFound } from "../http/httpError";
import { json, noContent, type Reply } from "../http/replies";
import type { Route } from "../http/router";
import type { Services } from "../services";
import { takeId } from "../store/state";
import type { User } from "../auth/state";

const kIssuer = "did:web:identity.quvo.app";

function credentialOf(user: User) {
  const digest = createHash("sha256").update(`credential:${user.id}`).digest("hex");
  const vcId = `urn:uuid:${digest.slice(0, 8)}-${digest.slice(8, 12)}-4${digest.slice(13, 16)}-a${digest.slice(17, 20)}-${digest.slice(20, 32)}`;
  return { id: `cred-${user.id}`, vc_id: vcId, vc_type: "VerifiableSkillCredential" };
}

function credentials(_ctx: RequestContext, user: User): Reply {
  return json([credentialOf(user)]);
}

// A verifier may check anyone's credential, so any user's issued one verifies.
function verify(ctx: RequestContext, _user: User, services: Services): Reply {
  const issued = services.state.users.map(credentialOf).find((credential) => credential.vc_id === ctx.params.vcId);
  if (!issued) throw notFound("No credential with that id was issued");
  return json({ verified: true, vc_id: issued.vc_id, vc_type: issued.vc_type, issuer: kIssuer, source: "local stand-in" });
}

const connectionView = ({ id, name, handle, verified }: { id: string; name: string; handle: string | null; verified: boolean }) => ({
  id,
  name,
  handle,
  verified,
});

function connections(_ctx: RequestContext, user: User, services: Services): Reply {
  return json(services.state.walletConnections.filter((connection) => connection.userId === user.id).reverse().map(connectionView));
}

function addConnection(ctx: RequestContext, user: User, services: Services): Reply {
  const body = jsonObject(ctx);
  const verified = body.verified ?? false;
  if (typeof verified !== "boolean") throw badRequest('"verified" must be true or false');
  const handle = optionalString(body, "handle")?.trim() ?? "";
  const connection = {
    id: takeId(services.state, "connection"),
    userId: user.id,
    name: nonBlankField(body, "name").slice(0, 200),
    handle: handle === "" ? null : handle.slice(0, 200),
    verified,
  };
  services.state.walletConnections.push(connection);
  return json(connectionView(connection), 201);
}

function removeConnection(ctx: RequestContext, user: User, services: Services): Reply {
  const list = services.state.walletConnections;
  const index = list.findIndex((connection) => connection.id === ctx.params.id && connection.userId === user.id);
  if (index < 0) throw notFound("No such connection");
  list.splice(index, 1);
  return noContent();
}

export function identityRoutes(services: Services): Route[] {
  return [
    { method: "GET", path: "/identity/credentials", handle: forUser(services, credentials) },
    { method: "GET", path: "/identity/credentials/:vcId/verify", handle: forUser(services, verify) },
    { method: "GET", path: "/wallet/connections", handle: forUser(services, connections) },
    { method: "POST", path: "/wallet/connections", handle: forUser(services, addConnection) },
    { method: "DELETE", path: "/wallet/connections/:id", handle: forUser(services, removeConnection) },
  ];
}
