// The memory area: extraction of entities from one exchange and reflection over recent turns.
import { forUser } from "../auth/session";
import type { RequestContext } from "../http/context";
import { jsonObject, objectList, optionalString, stringField } from "../http/fields";
import { json, type Reply } from "../http/replies";
import type { Route } from "../http/router";
import type { Services } from "../services";
import { extract, reflect } from "./learning";

function extractMemory(ctx: RequestContext): Reply {
  const body = jsonObject(ctx);
  stringField(body, "assistantMessage");
  return json(extract(stringField(body, "userMessage")));
}

function reflectOnTurns(ctx: RequestContext): Reply {
  const turns = objectList(jsonObject(ctx), "turns");
  const userMessages = turns.map((turn) => optionalString(turn, "userMessage") ?? "");
  return json({ personaAddendum: reflect(userMessages) });
}

export function memoryRoutes(services: Services): Route[] {
  return [
    { method: "POST", path: "/memory/extract", handle: forUser(services, extractMemory) },
    { method: "POST", path: "/memory/reflect", handle: forUser(services, reflectOnTurns) },
  ];
}
