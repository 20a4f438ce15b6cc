// The fault switches' surface for tests (mounted under "/__standin"): set, list and clear them.
import type { RequestContext } from "../http/context";
import { jsonObject } from "../http/fields";
import { badRequest } from "../http/httpError";
import { json, noContent } from "../http/replies";
import type { Route } from "../http/router";
import { defaultEveryMs, isFaultKind, kFaultKinds, type FaultSetting, type FaultSwitches } from "./faultSwitches";

function wholeNumberOr(value: unknown, name: string, fallback: number | null, min: number): number | null {
  if (value === undefined || value === null) return fallback;
  if (typeof value !== "number" || !Number.isInteger(value) || value < min) {
    throw badRequest(`"${name}" must be a whole number of at least ${min}`);
  }
  return value;
}

function settingOf(ctx: RequestContext): FaultSetting {
  const body = jsonObject(ctx);
  const { path, fault } = body;
  if (typeof path !== "string" || !path.startsWith("/")) throw badRequest('"path" must be a path that starts with "/"');
  if (typeof fault !== "string" || !isFaultKind(fault)) throw badRequest(`"fault" must be one of ${kFaultKinds.join(", ")}`);
  return {
    path,
    fault,
    times: wholeNumberOr(body.times, "times", null, 1),
    everyMs: wholeNumberOr(body.everyMs, "everyMs", defaultEveryMs(fault), 1) ?? defaultEveryMs(fault),
  };
}

export function faultRoutes(faults: FaultSwitches): Route[] {
  return [
    { method: "GET", path: "/faults", handle: () => json({ faults: faults.list() }) },
    {
      method: "PUT",
      path: "/faults",
      handle: (ctx) => {
        const setting = settingOf(ctx);
        faults.set(setting);
        return json(setting);
      },
    },
    {
      method: "DELETE",
      path: "/faults",
      handle: (ctx) => {
        faults.clear(ctx.query.get("path") ?? undefined);
        return noContent();
      },
    },
  ];
}
