// The market-intelligence area: a country's macro indicators, by three-letter code.
import { forAnyone } from "../auth/session";
import { badRequest } from "../http/httpError";
import { json } from "../http/replies";
import type { Route } from "../http/router";
import type { Services } from "../services";
import { macroIndicators } from "./macroIndicators";

export function intelRoutes(services: Services): Route[] {
  return [
    {
      method: "GET",
      path: "/intel/macro/:country",
      handle: forAnyone(services, (ctx) => {
        const country = (ctx.params.country ?? "").trim().toUpperCase();
        if (!/^[A-Z]{3}$/.test(country)) throw badRequest("The country must be a three-letter code");
        return json({ country, indicators: macroIndicators(country) });
      }),
    },
  ];
}
