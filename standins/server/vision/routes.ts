// Camera vision: a signed-in user's frame and question, answered honestly by the local stand-in.
import { forUser } from "../auth/session";
import { jsonObject, optionalString, stringField } from "../http/fields";
import { badRequest } from "../http/httpError";
import { json } from "../http/replies";
import type { Route } from "../http/router";
import type { Services } from "../services";
import { jpegSize } from "./jpegSize";

// About what a real server accepts for one picture; the page shrinks its frames far below this.
const kMaxImageBytes = 5 * 1024 * 1024;
const kBase64 = /^[A-Za-z0-9+/]*={0,2}$/;

export function visionRoutes(services: Services): Route[] {
  return [
    {
      method: "POST",
      path: "/vision/analyze",
      handle: forUser(services, (ctx) => {
        const body = jsonObject(ctx);
        const image = stringField(body, "image");
        if (image === "" || !kBase64.test(image)) throw badRequest('"image" must be base64 JPEG data');
        const mediaType = optionalString(body, "media_type");
        if (mediaType !== undefined && mediaType !== "image/jpeg") throw badRequest('"media_type" must be "image/jpeg"');
        if (image.length > Math.ceil((kMaxImageBytes * 4) / 3) + 4) throw badRequest("The image is too large");
        const bytes = Buffer.from(image, "base64");
        if (bytes.length > kMaxImageBytes) throw badRequest("The image is too large");
        const size = jpegSize(bytes);
        if (size === null) throw badRequest('"image" is not a JPEG');
        const prompt = (optionalString(body, "prompt") ?? "").trim() || "What am I looking at?";
        return json({
          text: `This answer comes from the local stand-in, which cannot see pictures. It received a ${size.width}×${size.height} JPEG (${bytes.length} bytes) and the question "${prompt}".`,
        });
      }),
    },
  ];
}
