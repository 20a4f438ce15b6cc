// The document writer area: Markdown written on the topic and type the page asks for.
import { forUser } from "../auth/session";
import { jsonObject, nonBlankField, optionalString } from "../http/fields";
import { json } from "../http/replies";
import type { Route } from "../http/router";
import type { Services } from "../services";
import { writeDocument } from "./writeDocument";

export function documentWriterRoutes(services: Services): Route[] {
  return [
    {
      method: "POST",
      path: "/generate-document",
      handle: forUser(services, (ctx) => {
        const body = jsonObject(ctx);
        const topic = nonBlankField(body, "topic");
        const type = optionalString(body, "type")?.trim() || "document";
        return json({ markdown: writeDocument(topic, type) });
      }),
    },
  ];
}
