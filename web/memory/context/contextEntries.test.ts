// The memory context as entries: empty kinds left out, the newest 100 readable embeddings, no stray fields.
import { describe, expect, it } from "vitest";
import { contextEntries, type MemorySnapshot } from "./contextEntries";
import type { Embedding } from "../store/records";

const noSections = { profile_skills: "", profile_career_goals: "", profile_health_goals: "", profile_education: "", profile_identity: "" };

function snapshot(overrides: Partial<MemorySnapshot>): MemorySnapshot {
  return { profile: "", entities: [], relationships: [], personaAddendum: "", embeddings: [], sections: noSections, ...overrides };
}

const embedding = (i: number, extra: Partial<Embedding> = {}): Embedding => ({ id: `m${i}`, text: `t${i}`, vector: [i], createdAt: i, ...extra });

describe("the context entries", () => {
  it("leave out every kind without content", () => {
    expect(contextEntries(snapshot({}))).toEqual([]);
    expect(contextEntries(snapshot({ profile: "{}", sections: { ...noSections, profile_skills: "[]", profile_education: "{}" } }))).toEqual([]);
  });

  it("carry the newest 100 embeddings, newest first, whatever order the store gave", () => {
    const stored = Array.from({ length: 101 }, (_, i) => embedding((i * 37) % 101));
    const [entry] = contextEntries(snapshot({ embeddings: stored }));
    const sent = JSON.parse(entry!.value) as Embedding[];
    expect(sent).toHaveLength(100);
    expect(sent[0]).toEqual({ id: "m100", text: "t100", vector: [100], createdAt: 100 });
    expect(sent.at(-1)?.id).toBe("m1");
  });

  it("never carry an embedding whose text could not be opened, nor fields the wire does not name", () => {
    const [entry] = contextEntries(snapshot({ embeddings: [embedding(1, { unreadable: true, text: "" }), embedding(2)] }));
    expect(JSON.parse(entry!.value)).toEqual([{ id: "m2", text: "t2", vector: [2], createdAt: 2 }]);
    expect(contextEntries(snapshot({ embeddings: [embedding(1, { unreadable: true, text: "" })] }))).toEqual([]);
  });
});
