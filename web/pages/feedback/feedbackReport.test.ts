// The report's body and history entry, the stored history, attachment tags and placing a location in
// the real region tables.
import { describe, expect, it } from "vitest";
import { loadRegionTables } from "../../civic";
import { attachmentTag } from "./attachments";
import { canSubmitFeedback, feedbackBody, parseHistory, reportOf, type FeedbackForm } from "./feedbackReport";
import { placeInLists } from "./useFeedbackLocation";

const form: FeedbackForm = {
  country: "JM",
  state: "Kingston Parish",
  city: "Kingston",
  categoryId: "public_safety",
  subcategoryIndex: 2,
  title: "  Broken light ",
  description: " Dark corner at night ",
};

describe("the report", () => {
  it("files one of the nine countries by three letters, trims, and names the sub-category in English", () => {
    expect(feedbackBody(form)).toEqual({
      country: "JAM",
      state: "Kingston Parish",
      city: "Kingston",
      category: "public_safety",
      subcategory: "Traffic safety",
      title: "Broken light",
      description: "Dark corner at night",
    });
  });

  it("keeps another country's ISO code and leaves out what was not chosen", () => {
    expect(feedbackBody({ ...form, country: "GB", state: "", city: "", subcategoryIndex: null })).toEqual({
      country: "GB",
      category: "public_safety",
      title: "Broken light",
      description: "Dark corner at night",
    });
  });

  it.each([
    ["a full form", {}, true],
    ["no category", { categoryId: "" }, false],
    ["an unknown category", { categoryId: "weather" }, false],
    ["a blank title", { title: "   " }, false],
    ["a blank description", { description: "\n" }, false],
    ["no country", { country: "" }, false],
  ])("can be sent with %s: %s", (_, change, expected) => {
    expect(canSubmitFeedback({ ...form, ...change })).toBe(expected);
  });

  it("enters the history under its time, with the English category name", () => {
    const now = new Date(Date.UTC(2026, 2, 9, 10, 0));
    expect(reportOf(form, now)).toEqual({
      id: String(now.getTime()),
      category: "Public Safety",
      subcategory: "Traffic safety",
      title: "Broken light",
      description: "Dark corner at night",
      submittedAt: "2026-03-09T10:00:00.000Z",
      status: "submitted",
    });
  });

  it("reads a stored history, skipping damaged entries", () => {
    const stored = JSON.stringify([{ id: "1", category: "Housing", title: "Leak", status: "resolved" }, { id: "2" }, "x"]);
    expect(parseHistory(stored)).toEqual([
      { id: "1", category: "Housing", title: "Leak", description: "", submittedAt: "", status: "resolved" },
    ]);
    expect(parseHistory("not json")).toEqual([]);
  });
});

it.each([
  ["image/png", "IMG"],
  ["audio/mpeg", "AUD"],
  ["video/mp4", "DOC"],
  ["application/pdf", "DOC"],
])("tags %s as %s", (type, tag) => {
  expect(attachmentTag(type)).toBe(tag);
});

describe("placing the starting location in the region tables", () => {
  it("finds a state by code or name and its city; a stale state clears state and city", async () => {
    const tables = await loadRegionTables();
    expect(placeInLists(tables, "US", "tx", "austin")).toEqual({ country: "US", stateCode: "TX", stateName: "Texas", city: "Austin" });
    expect(placeInLists(tables, "US", "Texas", "Atlantis")).toMatchObject({ stateCode: "TX", city: "" });
    expect(placeInLists(tables, "US", "Atlantis", "Austin")).toEqual({ country: "US", stateCode: "", stateName: "", city: "" });
  });
});
