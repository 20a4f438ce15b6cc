// The studio's public side: the clips the runner "uploaded" and the pages that stand in for the
// networks' posts, with the addresses that point at them from this stand-in.
import { readFileSync } from "node:fs";
import path from "node:path";
import { header, type RequestContext } from "../http/context";
import { fileBytes } from "../http/byteRange";
import { escapeHtml, htmlPage } from "../http/html";
import { notFound } from "../http/httpError";
import type { Route } from "../http/router";
import type { AdFormat, AdPlatform } from "./state";

export const kAdFormats: readonly AdFormat[] = ["vertical", "square", "horizontal"];
export const kAdPlatforms: readonly AdPlatform[] = ["tiktok", "instagram", "facebook"];

const clips = new Map(kAdFormats.map((format) => [format, readFileSync(path.join(import.meta.dirname, "media", `${format}.mp4`))]));

const kPlatformNames: Record<AdPlatform, string> = { tiktok: "TikTok", instagram: "Instagram", facebook: "Facebook" };

export function mediaPath(format: AdFormat): string {
  return `/ad-studio/media/${format}.mp4`;
}

export function postPath(platform: AdPlatform, postId: string): string {
  return `/ad-studio/posted/${platform}/${encodeURIComponent(postId)}`;
}

// The address the caller reached this stand-in by; only a plain host and port is taken from the request.
export function originOf(ctx: RequestContext): string {
  const host = header(ctx, "host") ?? "";
  return /^[A-Za-z0-9.-]+(:\d{1,5})?$/.test(host) ? `http://${host}` : "http://127.0.0.1";
}

/** A stand-in path made absolute; an outside address (a runner's local file) stays as it is. */
export function absolute(origin: string, address: string): string {
  return address.startsWith("/") ? origin + address : address;
}

function isFormat(text: string): text is AdFormat {
  return (kAdFormats as readonly string[]).includes(text);
}

export function isPlatform(text: unknown): text is AdPlatform {
  return typeof text === "string" && (kAdPlatforms as readonly string[]).includes(text);
}

export function publicMediaRoutes(): Route[] {
  return [
    {
      method: "GET",
      path: "/ad-studio/media/:file",
      handle: (ctx) => {
        const format = (ctx.params.file ?? "").replace(/\.mp4$/, "");
        const clip = isFormat(format) ? clips.get(format) : undefined;
        if (clip === undefined) throw notFound("No such clip");
        return fileBytes(ctx, clip, "video/mp4", { "Cache-Control": "public, max-age=3600" });
      },
    },
    {
      method: "GET",
      path: "/ad-studio/posted/:platform/:postId",
      handle: (ctx) => {
        const platform = ctx.params.platform ?? "";
        if (!isPlatform(platform)) throw notFound("No such network");
        const name = kPlatformNames[platform];
        const postId = ctx.params.postId ?? "";
        return htmlPage(`${name} post`, `<h1>${escapeHtml(name)} post</h1><p>Post ${escapeHtml(postId)} on the stand-in's ${escapeHtml(name)}.</p>`);
      },
    },
  ];
}
