// The social-posting service as the studio meets it: one post per network, a duplicate guard that
// refuses a second live post of the same variant, and deletes that only Facebook honours.
import { badRequest, HttpError, notFound } from "../http/httpError";
import { arrayField, nonBlankField, stringField, type JsonObject } from "../http/fields";
import type { AdPlatform, AdPostRecord, AdStudioState } from "./state";
import { absolute, isPlatform, postPath } from "./media";

const kCaptionLimit: Record<AdPlatform, number> = { tiktok: 2_200, instagram: 2_200, facebook: 63_206 };

export class PostingRefused extends HttpError {
  constructor(code: number, message: string) {
    super(400, message, { status: "error", ayrshare: { status: "error", code, message } });
  }
}

export function isWebAddress(text: string): boolean {
  try {
    const url = new URL(text);
    return (url.protocol === "https:" || url.protocol === "http:") && url.hostname !== "";
  } catch {
    return false;
  }
}

export interface PostRequest {
  variantId: string;
  caption: string;
  platforms: AdPlatform[];
  mediaUrl: string;
}

export function parsePostRequest(body: JsonObject): PostRequest {
  const platforms = arrayField(body, "platforms");
  if (platforms.length === 0 || !platforms.every(isPlatform)) {
    throw badRequest(`"platforms" must name tiktok, instagram or facebook`);
  }
  return {
    variantId: nonBlankField(body, "variantId"),
    caption: stringField(body, "caption"),
    platforms: [...new Set(platforms)],
    mediaUrl: stringField(body, "mediaUrl"),
  };
}

export function publish(studio: AdStudioState, request: PostRequest, ayrshareId: string, postedAt: string): AdPostRecord[] {
  if (!studio.variants.some((variant) => variant.id === request.variantId)) throw notFound("No such variant");
  if (!isWebAddress(request.mediaUrl)) throw new PostingRefused(138, "The media URL must be a public http(s) address.");
  for (const platform of request.platforms) {
    if (request.caption.length > kCaptionLimit[platform]) {
      throw new PostingRefused(110, `The ${platform} caption is longer than ${kCaptionLimit[platform]} characters.`);
    }
    if (studio.posts.some((post) => post.variantId === request.variantId && post.platform === platform)) {
      throw new PostingRefused(137, `Duplicate or similar content posted to ${platform} within the last 48 hours.`);
    }
  }
  const posts = request.platforms.map((platform) => ({
    variantId: request.variantId,
    platform,
    id: `${ayrshareId}-${platform}`,
    ayrshareId,
    caption: request.caption,
    mediaUrl: request.mediaUrl,
    postedAt,
  }));
  studio.posts.push(...posts);
  return posts;
}

export function postIdView(origin: string, post: AdPostRecord) {
  return { platform: post.platform, id: post.id, ayrshareId: post.ayrshareId, postUrl: absolute(origin, postPath(post.platform, post.id)), status: "success" };
}

export function forget(studio: AdStudioState, variantId: string, platform: AdPlatform): void {
  studio.posts = studio.posts.filter((post) => !(post.variantId === variantId && post.platform === platform));
}

// Facebook lets the service delete a post; Instagram and TikTok do not, so theirs stay live.
export function unpublish(studio: AdStudioState, ayrshareId: string): void {
  const posts = studio.posts.filter((post) => post.ayrshareId === ayrshareId);
  if (posts.length === 0) throw notFound("No such post");
  studio.posts = studio.posts.filter((post) => post.ayrshareId !== ayrshareId || post.platform !== "facebook");
  if (posts.some((post) => post.platform !== "facebook")) {
    throw new HttpError(400, "Instagram and TikTok do not allow deleting posts through the API.", {
      status: "error",
      message: "Instagram and TikTok do not allow deleting posts through the API.",
    });
  }
}

export function publishedMap(studio: AdStudioState, origin: string) {
  const published: Record<string, { platforms: AdPlatform[]; postIds: ReturnType<typeof postIdView>[] }> = {};
  for (const post of studio.posts) {
    const entry = (published[post.variantId] ??= { platforms: [], postIds: [] });
    if (!entry.platforms.includes(post.platform)) entry.platforms.push(post.platform);
    entry.postIds.push(postIdView(origin, post));
  }
  return published;
}
