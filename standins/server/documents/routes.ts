// The documents area: a user's server documents (list, titles, read, create, change, delete) and meeting notes.
import { forUser } from "../auth/session";
import type { RequestContext } from "../http/context";
import {
  jsonObject,
  nonBlankField,
  optionalObject,
  optionalString,
  stringField,
  type JsonObject,
} from "../http/fields";
import { notFound } from "../http/httpError";
import { json, noContent, type Reply } from "../http/replies";
import type { Route } from "../http/router";
import { isoNow, type Services } from "../services";
import { takeId } from "../store/state";
import type { StoredDocument } from "./state";
import type { User } from "../auth/state";
import { meetingNotes } from "./meetingNotes";

function ownDocuments(services: Services, user: User): StoredDocument[] {
  return services.state.documents
    .filter((document) => document.userId === user.id)
    .sort((a, b) => b.createdAt.localeCompare(a.createdAt) || b.id.localeCompare(a.id, "en", { numeric: true }));
}

// Another user's document is as absent as one that never existed.
function ownDocument(ctx: RequestContext, user: User, services: Services): StoredDocument {
  const document = ownDocuments(services, user).find((candidate) => candidate.id === ctx.params.id);
  if (!document) throw notFound("Document not found");
  return document;
}

function summary(document: StoredDocument): JsonObject {
  return {
    id: document.id,
    title: document.title,
    doc_type: document.docType,
    created_at: document.createdAt,
    updated_at: document.updatedAt,
  };
}

function full(document: StoredDocument): JsonObject {
  return { ...summary(document), content: document.content, metadata: document.metadata };
}

function create(ctx: RequestContext, user: User, services: Services): Reply {
  const body = jsonObject(ctx);
  const document: StoredDocument = {
    id: takeId(services.state, "srv-doc"),
    userId: user.id,
    title: (optionalString(body, "title") ?? "").trim() || "Untitled",
    docType: optionalString(body, "doc_type") ?? null,
    content: stringField(body, "content"),
    metadata: optionalObject(body, "metadata") ?? null,
    createdAt: isoNow(services),
    updatedAt: isoNow(services),
  };
  services.state.documents.push(document);
  return json(full(document), 201);
}

function change(ctx: RequestContext, user: User, services: Services): Reply {
  const document = ownDocument(ctx, user, services);
  const body = jsonObject(ctx);
  if (body.title !== undefined) document.title = nonBlankField(body, "title");
  if (body.doc_type !== undefined) document.docType = optionalString(body, "doc_type") ?? null;
  if (body.content !== undefined) document.content = stringField(body, "content");
  if (body.metadata !== undefined) document.metadata = optionalObject(body, "metadata") ?? null;
  document.updatedAt = isoNow(services);
  return json(full(document));
}

function remove(ctx: RequestContext, user: User, services: Services): Reply {
  const document = ownDocument(ctx, user, services);
  services.state.documents = services.state.documents.filter((candidate) => candidate !== document);
  return noContent();
}

export function documentRoutes(services: Services): Route[] {
  return [
    {
      method: "GET",
      path: "/documents",
      handle: forUser(services, (_ctx, user) => json(ownDocuments(services, user).map(summary))),
    },
    // Before "/documents/:id", which would otherwise take "titles" for an id.
    {
      method: "GET",
      path: "/documents/titles",
      handle: forUser(services, (_ctx, user) =>
        json(ownDocuments(services, user).map((d) => ({ id: d.id, title: d.title, type: d.docType }))),
      ),
    },
    {
      method: "GET",
      path: "/documents/:id",
      handle: forUser(services, (ctx, user) => json(full(ownDocument(ctx, user, services)))),
    },
    { method: "POST", path: "/documents", handle: forUser(services, create) },
    { method: "PATCH", path: "/documents/:id", handle: forUser(services, change) },
    { method: "DELETE", path: "/documents/:id", handle: forUser(services, remove) },
    {
      method: "POST",
      path: "/meeting-notes",
      handle: forUser(services, (ctx) => json(meetingNotes(nonBlankField(jsonObject(ctx), "transcript")))),
    },
  ];
}
