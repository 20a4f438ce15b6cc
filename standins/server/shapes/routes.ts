// The shape catalogue area: the list of catalogue shapes, their points, and points made for any other name.
import { forAnyone } from "../auth/session";
import type { RequestContext } from "../http/context";
import { badRequest, notFound } from "../http/httpError";
import { json, type Reply } from "../http/replies";
import type { Route } from "../http/router";
import type { Services } from "../services";
import { catalogueEntries, cataloguePositions, generatedPositions } from "./pointSets";

function shapeName(ctx: RequestContext): string | null {
  const name = ctx.query.get("name");
  if (name === null) return null;
  if (!/^[A-Za-z0-9_]{1,48}$/.test(name)) throw badRequest('"name" must be 1 to 48 letters, digits or "_"');
  return name.toLowerCase();
}

function catalogue(ctx: RequestContext): Reply {
  const name = shapeName(ctx);
  if (name === null) return json({ shapes: catalogueEntries() });
  const positions = cataloguePositions(name);
  if (!positions) throw notFound(`"${name}" is not in the shape catalogue`);
  return json({ name, positions });
}

function generate(ctx: RequestContext): Reply {
  const name = shapeName(ctx);
  if (name === null) throw badRequest('"name" is missing');
  return json({ name, positions: generatedPositions(name) });
}

export function shapeRoutes(services: Services): Route[] {
  return [
    { method: "GET", path: "/shapes/catalog", handle: forAnyone(services, catalogue) },
    { method: "GET", path: "/shapes/generate", handle: forAnyone(services, generate) },
  ];
}
