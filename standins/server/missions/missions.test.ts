// Government programmes and community missions at the stand-in: lists, detail, join and leave, and
// what a country's dashboard offers.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { send, signIn, signedInStandin } from "../test/harness";

const live = signedInStandin();

// null: signed out.
const call = (method: string, path: string, token: string | null = live.session.access_token) =>
  send(live.standin, method, path, undefined, token ?? undefined);

async function body<T>(method: string, path: string, token?: string): Promise<T> {
  return (await (await call(method, path, token ?? live.session.access_token)).json()) as T;
}

interface Mission {
  id: string;
  status: string;
  currentParticipants: number;
}

describe("missions", () => {
  it("lists six programmes, a cancelled and a completed one among them, and a new user has joined none", async () => {
    const { missions } = await body<{ missions: Mission[] }>("GET", "/missions/pelno/list");
    expect(missions).toHaveLength(6);
    expect(missions.map((mission) => mission.status)).toEqual(expect.arrayContaining(["cancelled", "completed", "paused", "active"]));
    expect(await body("GET", "/missions/pelno/mine")).toEqual({ missions: [] });
    expect(await body("GET", "/missions/mine")).toEqual({ missions: [] });
    const { matches } = await body<{ matches: { matchScore: number; reasons: string[] }[] }>("GET", "/missions/pelno/matches");
    expect(matches.length).toBeGreaterThan(0);
    expect(matches.every((match) => match.matchScore > 0 && match.reasons.length > 0)).toBe(true);
  });

  it("joins and leaves a programme, moving its count, the enrolment list and the matches", async () => {
    const before = (await body<{ mission: Mission }>("GET", "/missions/pelno/detail/101")).mission.currentParticipants;
    expect((await call("POST", "/missions/gov/101/join")).status).toBe(201);
    expect((await body<{ mission: Mission }>("GET", "/missions/pelno/detail/101")).mission.currentParticipants).toBe(before + 1);
    const { missions } = await body<{ missions: { missionId: string; status: string; mission: { title: string } }[] }>("GET", "/missions/pelno/mine");
    expect(missions).toEqual([expect.objectContaining({ missionId: "101", status: "active", mission: expect.objectContaining({ title: "Coastal Clean-up Volunteers" }) as object })]);
    const { matches } = await body<{ matches: { mission: Mission }[] }>("GET", "/missions/pelno/matches");
    expect(matches.map((match) => match.mission.id)).not.toContain("101");

    const again = await call("POST", "/missions/gov/101/join");
    expect(again.status).toBe(409);
    expect(await again.json()).toEqual({ message: "You have already joined this mission.", error: "You have already joined this mission." });
    expect((await call("DELETE", "/missions/gov/101/join")).status).toBe(200);
    expect((await body<{ mission: Mission }>("GET", "/missions/pelno/detail/101")).mission.currentParticipants).toBe(before);
    expect((await call("DELETE", "/missions/gov/101/join")).status).toBe(404);
  });

  it.each([
    ["105", 409, /completed/],
    ["106", 409, /cancelled/],
    ["104", 409, /paused/],
    ["999", 404, /not found/],
  ])("refuses to join programme %s with %d and a message", async (id, status, message) => {
    const refused = await call("POST", `/missions/gov/${id}/join`);
    expect(refused.status).toBe(status);
    expect(((await refused.json()) as { message: string }).message).toMatch(message);
  });

  it("answers 401 signed out and 404 for an unknown programme", async () => {
    expect((await call("GET", "/missions/pelno/list", null)).status).toBe(401);
    expect((await call("GET", "/missions/pelno/detail/nope")).status).toBe(404);
  });

  it("lists the community missions a user signed up for, with live counts", async () => {
    const { mission } = await body<{ mission: { signup_count: number } }>("POST", "/missions/cm-201/signup");
    expect(mission.signup_count).toBe(58);
    const other = await signIn(live.standin, "+15550003333");
    expect(await body("GET", "/missions/mine", other.access_token)).toEqual({ missions: [] });
    const { missions } = await body<{ missions: { id: string; my_status: string; signup_count: number }[] }>("GET", "/missions/mine");
    expect(missions).toEqual([expect.objectContaining({ id: "cm-201", my_status: "joined", signup_count: 58 })]);
  });

  it("offers each featured country its programmes and community missions, signed out too, and joins them", async () => {
    const programmes = await body<{ missions: { id: string; category: string; difficulty: string; points: number }[] }>("GET", "/missions/gov/JAM", undefined);
    expect(programmes.missions.length).toBeGreaterThan(1);
    expect(Object.keys(programmes.missions[0]!).sort()).toEqual(["category", "description", "difficulty", "id", "points", "title"]);
    const signedOut = await call("GET", "/missions/country/jam", null);
    expect(signedOut.status).toBe(200);
    const { missions } = (await signedOut.json()) as { missions: { id: string; steps: string[]; signup_count: number }[] };
    expect(missions.map((mission) => mission.id)).toEqual(["cm-204", "cm-205"]);
    expect(missions[0]!.steps.length).toBeGreaterThan(0);

    const joined = programmes.missions[0]!.id;
    expect((await call("POST", `/missions/gov/${joined}/join`)).status).toBe(201);
    const mine = await body<{ missions: { missionId: string }[] }>("GET", "/missions/pelno/mine");
    expect(mine.missions.map((enrolment) => enrolment.missionId)).toContain(joined);
    expect((await call("POST", `/missions/gov/${joined}/join`, null)).status).toBe(401);
    expect(await body("GET", "/missions/gov/DEU")).toEqual({ missions: [] });
    expect(await body("GET", "/missions/country/DEU")).toEqual({ missions: [] });
  });
});
