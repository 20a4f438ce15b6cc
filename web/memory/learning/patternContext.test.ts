// The pattern context: the usual time of day, the top topics and the persona addendum, empty for a new user.
import { beforeEach, describe, expect, it } from "vitest";
import { freshMemory } from "../../test/freshMemory";
import { localStore } from "../store/localStore";
import { buildPatternContext } from "./patternContext";

beforeEach(async () => {
  await freshMemory();
});

/** Turns at these local times of 1 March 2024 ("09:30"). */
async function turnsAt(...times: string[]): Promise<void> {
  for (const [i, time] of times.entries()) {
    const [hour, minute] = time.split(":").map(Number);
    const createdAt = new Date(2024, 2, 1, hour, minute).getTime();
    await localStore.importTurn({ id: `t${i}`, sessionId: "s", userMessage: "q", assistantMessage: "a", createdAt });
  }
}

describe("the pattern context", () => {
  it.each([
    [["09:00", "09:30", "14:00", "22:00", "23:00"], "morning"],
    [["23:00", "14:00", "06:00", "18:00", "03:00"], "night"],
    [["16:10", "16:20", "16:30", "08:00", "19:00"], "afternoon"],
    [["20:59", "20:00", "17:30", "11:00", "12:59"], "evening"],
    [["12:00", "12:01", "05:00", "05:59", "23:00"], "morning"],
  ])("names the busiest hour's part of the day, the earliest hour on ties: %j → %s", async (times, part) => {
    await turnsAt(...times);
    expect(await buildPatternContext()).toBe(`The user most often talks to Quvo in the ${part}.`);
  });

  it("needs five turns for the time of day, but names the topics with fewer", async () => {
    await turnsAt("09:00", "09:10", "09:20", "09:30");
    for (const [id, name] of [["a", "Ana"], ["b", "Lisbon"], ["c", "Running"], ["d", "Work"], ["e", "Tea"], ["f", "Garden"]]) {
      await localStore.upsertEntity({ id: id!, type: "topic", name: name!, confidence: 1 });
    }
    await localStore.addRelationship("a", "b", "lives_in", 5);
    await localStore.addRelationship("c", "a", "likes", 2);
    const context = await buildPatternContext();
    expect(context).toMatch(/^Recurring topics and people: Ana, Lisbon, Running(, \w+){2}\.$/);
  });

  it("ends with the trimmed persona addendum, the parts one blank apart", async () => {
    await turnsAt("14:00", "14:10", "14:20", "14:30", "09:00");
    await localStore.upsertEntity({ id: "a", type: "person", name: "Ana", confidence: 1 });
    await localStore.setMeta("persona_addendum", "  Likes brief answers.\n");
    expect(await buildPatternContext()).toBe(
      "The user most often talks to Quvo in the afternoon. Recurring topics and people: Ana. Likes brief answers.",
    );
  });

  it("is empty for a new user", async () => {
    expect(await buildPatternContext()).toBe("");
  });
});
