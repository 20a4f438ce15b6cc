// Creating a document (who writes it, under which id), loading one, the list's tabs and ages, meetings.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ApiError } from "../../api";
import { jwt } from "../../test/fakeServer";
import { clearCipherKey, deriveCipherKey } from "../../memory";
import type { DocumentsStore } from "../../memory";
import { stripReplyTags } from "../../talk";
import { browserBackEnd, type BackEnd } from "../../test/memoryBackEnds";
import { createTranslator } from "../../i18n/translator";
import { tables } from "../../i18n/tables";
import { elapsedSince } from "../shared";
import { createDocument, type DocumentCreation } from "./createDocument";
import { kAllTab, typesPresent, visibleRows } from "./documentList";
import { rowFromStored, type DocumentRow } from "./documentRow";
import { typeLabel } from "./documentTypes";
import { loadDocument } from "./loadDocument";
import type { OnDeviceWriter } from "./onDeviceWriter";
import { splitMeeting, TRANSCRIPT_SEPARATOR, wordCount } from "./transcript";

let backEnd: BackEnd;
let documents: DocumentsStore;
beforeEach(async () => {
  localStorage.clear();
  clearCipherKey();
  backEnd = browserBackEnd();
  documents = backEnd.documents;
  await deriveCipherKey(jwt({ sub: "user-1" }));
});
afterEach(() => backEnd.close());

function writer(models: string[], hasWebGPU = true): OnDeviceWriter & { writeDocumentLocal: ReturnType<typeof vi.fn> } {
  return {
    hasWebGPU: () => hasWebGPU,
    cachedLocalModels: () => Promise.resolve(models),
    writeDocumentLocal: vi.fn((model: string, topic: string) => Promise.resolve(`# ${topic}\n\nWritten by ${model}`)),
  };
}

function creation(overrides: Partial<DocumentCreation> = {}) {
  const generateOnServer = vi.fn((topic: string) => Promise.resolve(`# ${topic} [shape:star]\n\nFrom the server [emotion:happy] .`));
  const saveOnServer = vi.fn(() => Promise.resolve("srv-doc-7"));
  return {
    generateOnServer,
    saveOnServer,
    deps: { writer: null, generateOnServer, saveOnServer, store: documents, stripTags: stripReplyTags, now: () => 1000, ...overrides },
  };
}

describe("creating a document", () => {
  it.each([
    ["no on-device writer", null, "server"],
    ["WebGPU without a downloaded model", writer([]), "server"],
    ["a model but no WebGPU", writer(["qwen-small"], false), "server"],
    ["WebGPU and a downloaded model", writer(["qwen-small", "llama"]), "qwen-small"],
  ] as const)("with %s, %s writes it", async (_, installed, by) => {
    const { deps, generateOnServer } = creation({ writer: installed });
    const row = await createDocument({ title: "Trip", type: "memo", prompt: "Plan a trip" }, deps);
    if (by === "server") {
      expect(generateOnServer).toHaveBeenCalledWith("Plan a trip", "memo", undefined);
    } else {
      expect(installed?.writeDocumentLocal).toHaveBeenCalledWith(by, "Plan a trip", "memo");
      expect(generateOnServer).not.toHaveBeenCalled();
    }
    expect(row.content).not.toMatch(/\[/);
  });

  it("writes from the title when the prompt is blank, tags and stray spaces removed", async () => {
    const { deps, generateOnServer } = creation();
    const row = await createDocument({ title: "  Garden plan ", type: "action_plan", prompt: "   " }, deps);
    expect(generateOnServer).toHaveBeenCalledWith("Garden plan", "action_plan", undefined);
    expect(row.content).toBe("# Garden plan \n\nFrom the server.");
  });

  it("keeps a document the server accepted under its id, synced", async () => {
    const { deps, saveOnServer } = creation();
    const row = await createDocument({ title: "Trip", type: "memo", prompt: "" }, deps);
    expect(saveOnServer).toHaveBeenCalledWith({ title: "Trip", doc_type: "memo", content: row.content }, expect.any(AbortSignal));
    expect(row.id).toBe("srv-doc-7");
    expect(await documents.getDocument("srv-doc-7")).toMatchObject({ title: "Trip", docType: "memo", synced: true });
  });

  it("keeps a document the server refused under a local id, unsynced", async () => {
    const { deps } = creation({ saveOnServer: () => Promise.reject(new ApiError(500, "down")) });
    const row = await createDocument({ title: "Trip", type: "memo", prompt: "" }, deps);
    expect(row.id).toMatch(/^doc-\d+-[0-9a-z]+$/);
    expect(await documents.getDocument(row.id)).toMatchObject({ synced: false, content: row.content });
  });

  it("fails without saving anything when nobody could write it", async () => {
    const { deps } = creation({ generateOnServer: () => Promise.reject(new Error("The server wrote no document.")) });
    await expect(createDocument({ title: "Trip", type: "memo", prompt: "" }, deps)).rejects.toThrow("wrote no document");
    expect(await documents.listDocuments()).toEqual([]);
  });
});

describe("loading one document", () => {
  const sources = (fetchServerDocument: (id: string) => Promise<DocumentRow | null>) => ({
    store: documents,
    fetchServerDocument,
    stripTags: stripReplyTags,
  });

  it("shows the device's copy, tag-stripped, without asking the server", async () => {
    const id = await documents.saveDocument({ title: "Local", docType: "", content: "Hi [anim:spin] there" });
    const fetchServer = vi.fn(() => Promise.resolve(null));
    expect(await loadDocument(id, sources(fetchServer))).toMatchObject({
      kind: "found",
      row: { doc_type: "document", content: "Hi there" },
    });
    expect(fetchServer).not.toHaveBeenCalled();
  });

  it.each([
    ["a 404", () => Promise.reject(new ApiError(404, "Document not found")), "notFound"],
    ["a 500", () => Promise.reject(new ApiError(500, "boom")), "failed"],
    ["a network failure", () => Promise.reject(new TypeError("Failed to fetch")), "failed"],
    ["an answer that is no document", () => Promise.resolve(null), "failed"],
  ] as const)("tells %s from the server apart", async (_, answer, kind) => {
    expect((await loadDocument("srv-9", sources(answer))).kind).toBe(kind);
  });
});

describe("the list", () => {
  const row = (id: string, doc_type: string, title = id): DocumentRow => ({ id, title, doc_type, content: "", created_at: "" });

  it("has a tab per kind present, sorted by kind, and shows an empty stored kind as document", async () => {
    await documents.saveDocument({ title: "Untyped", content: "x" });
    const rows = [row("a", "weekly_review"), row("b", "memo"), row("c", "action_plan"), row("d", "memo")];
    rows.push(rowFromStored((await documents.listDocuments())[0]!));
    expect(typesPresent(rows)).toEqual(["action_plan", "document", "memo", "weekly_review"]);
    expect(visibleRows(rows, "", "document").map((r) => r.title)).toEqual(["Untyped"]);
  });

  it("keeps titles that hold the trimmed query, in any case", () => {
    const rows = [row("a", "memo", "Budget 2026"), row("b", "memo", "Trip"), row("c", "memo", "budget review")];
    expect(visibleRows(rows, "  BUDGET ", kAllTab).map((r) => r.id)).toEqual(["a", "c"]);
    expect(visibleRows(rows, "budget", "memo").map((r) => r.id)).toEqual(["a", "c"]);
  });

  it.each([
    [59_000, { unit: "seconds", value: 59 }],
    [60_000, { unit: "minutes", value: 1 }],
    [3_599_000, { unit: "minutes", value: 59 }],
    [3_600_000, { unit: "hours", value: 1 }],
    [86_400_000 * 3 + 5, { unit: "days", value: 3 }],
  ])("an age of %s ms reads %o", (ms, elapsed) => {
    expect(elapsedSince(1_000_000, 1_000_000 + ms)).toEqual(elapsed);
  });

  it("names known kinds from the table and unknown ones in title case", () => {
    const t = createTranslator("en", tables.en.documents as never);
    expect(typeLabel(t, "decision_log", "plural")).toBe("Decisions");
    expect(typeLabel(t, "decision_log", "singular")).toBe("Decision Log");
    expect(typeLabel(t, "quarterly_okr_review", "plural")).toBe("Quarterly Okr Review");
  });
});

describe("meetings", () => {
  it("splits notes from the transcript at the separator", () => {
    const parts = splitMeeting(`## Notes\n\n- ship it${TRANSCRIPT_SEPARATOR}You: hello\nThem: hi there`);
    expect(parts).toEqual({ notes: "## Notes\n\n- ship it", transcript: "You: hello\nThem: hi there" });
    expect(wordCount(parts.transcript!)).toBe(5);
  });

  it("shows a meeting without a separator whole, as notes", () => {
    expect(splitMeeting("Just notes\n---TRANSCRIPT---\nnot quite")).toEqual({
      notes: "Just notes\n---TRANSCRIPT---\nnot quite",
      transcript: null,
    });
  });
});
