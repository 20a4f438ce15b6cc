// The profile's rules apart from the page: suggestions, initials, custom names, list lines and
// changes, the skill card's context lines and the QR image.
import { describe, expect, it } from "vitest";
import { translatorFor } from "../../i18n";
import { applyListChange } from "./listChange";
import { healthGoalLine, yearsText } from "./listLines";
import { initialsOf } from "./initials";
import { emptyIdentity, emptyLists, newEntryId, type ProfileLists } from "./profileRecords";
import { qrImageSource, qrServiceUrl } from "./qrImage";
import { skillContext } from "./skillContext";
import { normaliseSkillName } from "./skillName";
import { suggestionsFrom } from "./suggestions";

const t = translatorFor("en", "profile");
const none = new Set<string>();

describe("suggestions from learned facts", () => {
  it("offers the first six non-blank skills of a comma list", () => {
    const facts = { skills: "Python, Cooking, , Chess, Public Speaking, Knitting, Running, Guitar, Welding" };
    const found = suggestionsFrom(facts, emptyIdentity, emptyLists, none);
    expect(found.map((suggestion) => suggestion.id)).toEqual([
      "skill:python",
      "skill:cooking",
      "skill:chess",
      "skill:public_speaking",
      "skill:knitting",
      "skill:running",
    ]);
  });

  it("takes each group's first candidate with a value, in candidate order", () => {
    const facts = { first_name: "Ana", full_name: "  ", city_state: "Austin, TX", home_city: "Lima", about: "Baker", job_title: "Chef", diet_goal: "Less sugar" };
    expect(suggestionsFrom(facts, emptyIdentity, emptyLists, none)).toEqual([
      { id: "identity:name", kind: "name", value: "Ana" },
      { id: "identity:location", kind: "location", value: "Austin, TX" },
      { id: "identity:bio", kind: "bio", value: "Baker" },
      { id: "career:occupation", kind: "occupation", value: "Chef" },
      { id: "health:health_goal", kind: "healthGoal", value: "Less sugar" },
    ]);
  });

  it("leaves out what the profile holds and what was dismissed", () => {
    const facts = { name: "Ana", city: "Lima", skills: "Chess, Running", role: "Chef", health_goal: "Run a marathon" };
    const lists: ProfileLists = {
      ...emptyLists,
      skills: [{ id: "s1", name: "chess", proficiency: "beginner", years: "" }],
      careerGoals: [{ id: "c1", title: "Head chef", description: "", targetRole: "CHEF", timeline: "", company: "", isCurrent: true }],
      // A goal written by the Health page may lack a description; it matches nothing.
      healthGoals: [{ id: "h1", category: "fitness", kind: "steps" } as never],
    };
    const found = suggestionsFrom(facts, { ...emptyIdentity, name: "Ana María" }, lists, new Set(["identity:location"]));
    expect(found.map((suggestion) => suggestion.id)).toEqual(["skill:running", "health:health_goal"]);
  });
});

describe("small rules", () => {
  it.each([
    ["", "?"],
    ["   ", "?"],
    ["ana", "AN"],
    ["Ana María López", "AL"],
    ["josé  ortega", "JO"],
    ["Ö", "Ö"],
  ])("makes the initials of %j %j", (name, initials) => {
    expect(initialsOf(name)).toBe(initials);
  });

  it.each([
    ["  bread   baking ", "Bread Baking"],
    ["sourdough", "Sourdough"],
    ["3d printing\tand  design", "3d Printing And Design"],
  ])("keeps the custom name %j as %j", (typed, kept) => {
    expect(normaliseSkillName(typed)).toBe(kept);
  });

  it.each([
    ["1", "1 yr"],
    ["1.0", "1.0 yr"],
    ["2", "2 yrs"],
    ["0.5", "0.5 yrs"],
    ["", ""],
  ])("writes %j years as %j", (years, text) => {
    expect(yearsText(years, t)).toBe(text);
  });

  it("makes ids of a random base-36 part and the time in base 36", () => {
    expect(newEntryId(1_700_000_000_000, () => 0.5)).toBe(`i${(1_700_000_000_000).toString(36)}`);
  });

  it("reads a health goal with its category label, keeping a category of the Health page as it is", () => {
    const goal = { id: "h", category: "fitness", description: "Run 5km", target: "5km", timeline: "June" };
    expect(healthGoalLine(goal, t)).toBe("Fitness · Run 5km · Target: 5km · By June");
    expect(healthGoalLine({ ...goal, category: "steps", target: "", timeline: "" }, t)).toBe("steps · Run 5km");
  });
});

describe("list changes", () => {
  const goal = { id: "h1", category: "fitness", description: "Walk", target: "", timeline: "", source: "health", dailySteps: 8000 };

  it("keeps the fields the page does not show when it edits an entry", () => {
    const lists = { ...emptyLists, healthGoals: [goal] };
    const edited = applyListChange(lists, {
      list: "healthGoals",
      kind: "edit",
      entry: { id: "h1", category: "fitness", description: "Walk daily", target: "10000", timeline: "" },
    });
    expect(edited.healthGoals).toEqual([{ ...goal, description: "Walk daily", target: "10000" }]);
  });

  it("does not bring back an entry removed meanwhile, nor add one twice", () => {
    const edited = applyListChange(emptyLists, { list: "healthGoals", kind: "edit", entry: goal });
    expect(edited.healthGoals).toEqual([]);
    const once = applyListChange({ ...emptyLists, healthGoals: [goal] }, { list: "healthGoals", kind: "add", entry: goal });
    expect(once.healthGoals).toHaveLength(1);
  });
});

describe("the skill card's context lines", () => {
  const career = [{ id: "c", title: "Coach a youth team", description: "Weekend leadership", targetRole: "", timeline: "", company: "", isCurrent: false }];
  const education = [{ id: "e", institution: "Uni", degree: "BA Social Work", field: "", gpa: "", graduationYear: "" }];
  const skills = [
    { id: "1", name: "Teamwork", proficiency: "advanced" as const, years: "", category: "Social" },
    { id: "2", name: "Diplomacy", proficiency: "beginner" as const, years: "", category: "Social" },
    { id: "3", name: "Leadership", proficiency: "beginner" as const, years: "", category: "Social" },
  ];

  it("takes the first three in their order", () => {
    const lines = skillContext({ name: "Leadership", category: "Social" }, career, education, skills, { hobby: "leadership camps" });
    expect(lines).toEqual([
      { kind: "goal", goal: "Coach a youth team" },
      { kind: "field", field: "BA Social Work" },
      { kind: "others", count: 2 },
    ]);
    expect(t("card.others", { count: 2, category: "Social" })).toBe("You have 2 other Social skills");
    expect(t("card.others", { count: 1, category: "Social" })).toBe("You have 1 other Social skill");
  });

  it("says the skill was mentioned when nothing else matches", () => {
    expect(skillContext({ name: "Fishing", category: "Survival & Wilderness" }, [], [], [], { weekend: "Fishing with dad" })).toEqual([
      { kind: "mentioned" },
    ]);
  });
});

describe("the QR image", () => {
  it("asks the service with the size, colours and the link when one is set", () => {
    expect(qrServiceUrl("https://qr.example/v1/create", "https://quvo.app/r/A B")).toBe(
      "https://qr.example/v1/create?size=240x240&color=ffffff&bgcolor=000000&data=https%3A%2F%2Fquvo.app%2Fr%2FA%20B",
    );
  });

  it("draws a 240 by 240 PNG here when no service is set", async () => {
    const source = await qrImageSource("https://quvo.app/r/ABC1234", "");
    expect(source.startsWith("data:image/png;base64,")).toBe(true);
    const png = Uint8Array.from(atob(source.split(",")[1]!), (char) => char.charCodeAt(0));
    const view = new DataView(png.buffer);
    expect([view.getUint32(16), view.getUint32(20)]).toEqual([240, 240]);
  });
});
