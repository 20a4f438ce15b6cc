// The recognizer area: the key the main API hands out, and "/v1/speech:recognize" that checks it.
import { createHash, timingSafeEqual } from "node:crypto";
import { forUser } from "../auth/session";
import type { RequestContext } from "../http/context";
import { json, type Reply } from "../http/replies";
import type { Route } from "../http/router";
import type { Services } from "../services";
import { invalidArgument, invalidKey, missingKey } from "./googleErrors";
import { recognize } from "./recognize";

function isKey(given: string, expected: string): boolean {
  const digest = (text: string) => createHash("sha256").update(text).digest();
  return timingSafeEqual(digest(given), digest(expected));
}

function parseRequest(ctx: RequestContext): unknown {
  try {
    return JSON.parse(ctx.body.toString("utf8")) as unknown;
  } catch {
    throw invalidArgument("Invalid JSON payload received.");
  }
}

export function recognizerRoutes(services: Services): Route[] {
  let requests = 0;
  const recognizeRoute = (ctx: RequestContext): Reply => {
    const key = ctx.query.get("key");
    if (key === null || key === "") throw missingKey();
    if (!isKey(key, services.options.sttKey)) throw invalidKey();
    requests += 1;
    return json(recognize(parseRequest(ctx), String(requests)));
  };
  return [
    { method: "GET", path: "/stt-key", handle: forUser(services, () => json({ key: services.options.sttKey })) },
    { method: "POST", path: "/v1/speech:recognize", handle: recognizeRoute },
  ];
}
