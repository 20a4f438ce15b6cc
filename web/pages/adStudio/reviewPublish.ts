// Publishing a variant from Review: one post per platform, all at once. A retry after a partial
// failure posts only to the platforms that failed, so no network gets the same public post twice.
import type { AdVariant, Platform } from "./adStudioRecords";
import { captionFor, platforms } from "./adStudioRecords";
import { publishTo } from "./adStudioApi";
import { reportFailure } from "../../logging";

/** The platforms still to post to: all three at first, then those whose last attempt failed. */
export function platformsToPost(livePlatforms: readonly string[]): Platform[] {
  return platforms.filter((platform) => !livePlatforms.includes(platform));
}

/** Posts to each platform given and answers the platforms that went live. */
export async function postToPlatforms(variant: AdVariant, targets: readonly Platform[], mediaUrl: string): Promise<Platform[]> {
  const outcomes = await Promise.all(
    targets.map(async (platform) => {
      try {
        const result = await publishTo(variant.id, platform, captionFor(variant, platform), mediaUrl);
        return result.ok ? platform : null;
      } catch (error) {
        reportFailure("reviewPublish: postToPlatforms", error);
        return null;
      }
    }),
  );
  return outcomes.filter((platform): platform is Platform => platform !== null);
}
