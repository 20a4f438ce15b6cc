// Server documents per user: create, list newest first, titles, read, change, delete; meeting notes.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { send, signIn, signedInStandin } from "../test/harness";

const live = signedInStandin();

const call = (method: string, path: string, body?: unknown, token = live.session.access_token) =>
  send(live.standin, method, path, body, token);

async function create(title: string, docType: string | null = "memo"): Promise<string> {
  const response = await call("POST", "/documents", { title, doc_type: docType, content: `# ${title}` });
  expect(response.status).toBe(201);
  return ((await response.json()) as { id: string }).id;
}

describe("documents", () => {
  it("lists, names and reads what was saved, newest first", async () => {
    const older = await create("Plan");
    live.standin.clock.advance(1000);
    const newer = await create("Notes", "meeting_notes");

    const list = (await (await call("GET", "/documents")).json()) as { id: string }[];
    expect(list.map((d) => d.id)).toEqual([newer, older]);
    expect(await (await call("GET", "/documents/titles")).json()).toEqual([
      { id: newer, title: "Notes", type: "meeting_notes" },
      { id: older, title: "Plan", type: "memo" },
    ]);
    expect(await (await call("GET", `/documents/${older}`)).json()).toMatchObject({
      id: older,
      title: "Plan",
      doc_type: "memo",
      content: "# Plan",
    });
  });

  it("keeps the meeting metadata the page sends", async () => {
    const response = await call("POST", "/documents", {
      title: "Meeting — Jan 5, 2026",
      doc_type: "meeting",
      content: "You: hello",
      metadata: { word_count: 2, platform: "screen_share" },
    });
    const { id } = (await response.json()) as { id: string };
    expect(await (await call("GET", `/documents/${id}`)).json()).toMatchObject({
      metadata: { word_count: 2, platform: "screen_share" },
    });
  });

  it("changes and deletes a document", async () => {
    const id = await create("Draft");
    live.standin.clock.advance(5000);
    const changed = await call("PATCH", `/documents/${id}`, { content: "final" });
    expect(await changed.json()).toMatchObject({ content: "final", title: "Draft", updated_at: "2026-01-05T09:00:05.000Z" });
    expect((await call("DELETE", `/documents/${id}`)).status).toBe(204);
    expect((await call("GET", `/documents/${id}`)).status).toBe(404);
  });

  it("hides one user's documents from another", async () => {
    const id = await create("Private");
    const other = await signIn(live.standin, "+15550003434");
    expect(await (await call("GET", "/documents", undefined, other.access_token)).json()).toEqual([]);
    for (const [method, body] of [["GET"], ["PATCH", { content: "x" }], ["DELETE"]] as const) {
      expect((await call(method, `/documents/${id}`, body, other.access_token)).status).toBe(404);
    }
  });

  it.each([
    ["no content", { title: "x" }],
    ["metadata that is not an object", { title: "x", content: "y", metadata: [1] }],
  ])("refuses a document with %s", async (_, body) => {
    expect((await call("POST", "/documents", body)).status).toBe(400);
  });
});

describe("meeting notes", () => {
  it("sums up a transcript by speaker, then gives it after the separator line one line per speaker", async () => {
    const response = await call("POST", "/meeting-notes", { transcript: "You: hello\n  Them: hi  \n\nYou: shall we start" });
    const notes = (await response.json()) as { combined: string; title: string };
    expect(notes.title).toBe("Meeting notes (stand-in, 3 lines)");
    const [summary, transcript, ...rest] = notes.combined.split("\n\n---TRANSCRIPT---\n\n");
    expect(rest).toEqual([]);
    expect(summary).toMatch(/^## Summary\n[^]*- You: 2 lines\n- Them: 1 line$/);
    expect(transcript).toBe("You: hello\nThem: hi\nYou: shall we start");
  });

  it("refuses a blank transcript", async () => {
    expect((await call("POST", "/meeting-notes", { transcript: " \n " })).status).toBe(400);
  });
});
