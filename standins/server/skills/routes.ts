// Skill names people typed that the taxonomy lacks, reported so that the list can grow.
import { forUser } from "../auth/session";
import { jsonObject, nonBlankField } from "../http/fields";
import { badRequest } from "../http/httpError";
import { json } from "../http/replies";
import type { Route } from "../http/router";
import { appendCapped } from "../store/state";
import { isoNow, type Services } from "../services";

const kMaxNameLength = 80;
const kKeptSuggestions = 1000;

export function skillRoutes(services: Services): Route[] {
  return [
    {
      method: "POST",
      path: "/skills/suggest",
      handle: forUser(services, (ctx, user) => {
        const name = nonBlankField(jsonObject(ctx), "name").replace(/\s+/g, " ");
        if (name.length > kMaxNameLength) throw badRequest(`"name" must be at most ${kMaxNameLength} characters`);
        const known = services.state.skillSuggestions.some(
          (entry) => entry.userId === user.id && entry.name.toLowerCase() === name.toLowerCase(),
        );
        if (!known) appendCapped(services.state.skillSuggestions, { userId: user.id, name, receivedAt: isoNow(services) }, kKeptSuggestions);
        return json({ ok: true, name });
      }),
    },
  ];
}
