// The shipped translation tables: all eleven locales, each in agreement with English.
import { describe, expect, it } from "vitest";
import { checkTables } from "./checkTables";
import { locales } from "./locale";
import { tables } from "./tables";

describe("the translation tables", () => {
  it("agree with English in every locale", () => {
    // Texts every locale may write as English does ("namespace.key"): product and store names, and French counts
    // documents and conversations with the very words English uses.
    const keptInEnglish = [
      "account.dataAccess.health",
      "connect.working",
      "connect.toolYouTubeName",
      "connect.toolWikipediaName",
      "connect.toolRedditName",
      "connect.toolGithubPublicName",
      "connectCallback.logoAlt",
      ...["google", "github", "microsoft", "strava", "spotify", "slack", "notion", "linear", "todoist", "gmail", "drive"].map(
        (provider) => `connectCallback.${provider}.label`,
      ),
      "documents.count",
      "explore.conversations",
      "downloads.appStore",
      "downloads.googlePlay",
      "help.brand",
      "insights.month.conversations",
      "insights.month.documents",
      "nav.logoAlt",
      "toolsPage.tools.hackerNews.name",
    ];
    // Keys made from outside ids keep their underscores: the skill taxonomy's "cat_"/"skill_" keys, and a
    // civic category's, permit type's, field's or status's id.
    const idKeys = [
      /^skills\.(cat|skill)_[a-z0-9]+(_[a-z0-9]+)*$/,
      /^civicFeedback\.(cat_[a-z]+(_[a-z]+)*_(name|desc)|sub_[a-z]+(_[a-z]+)*_[0-4])$/,
      /^permits\.(status|field|opt)_[a-z]+(_[a-z]+)*(_\d)?$/,
      /^permits\.pt(Name|Cat|Desc)_[a-z]+(_[a-z]+)*$/,
      /^countryDashboard\.civicCat_[a-z]+(_[a-z]+)*$/,
    ];
    expect(checkTables(tables, "en", keptInEnglish, idKeys)).toEqual([]);
  });

  it("hold all eleven locales", () => {
    expect(Object.keys(tables).sort()).toEqual([...locales].sort());
  });
});
