// The documents page's own on-device writer, on the fake model library the talk screen's tests use:
// a downloaded model writes the document on the device; without one the server does.
import { beforeEach, describe, expect, it, vi } from "vitest";
import { clearCipherKey, deriveCipherKey } from "../../memory";
import { localModelCatalog } from "../../talk/inference/onDevice";
import { forgetLocalEngines } from "../../talk/inference/onDevice/localEngine";
import { replaceLocalLibrary } from "../../talk/inference/onDevice/localLibrary";
import { stripReplyTags } from "../../talk";
import { jwt } from "../../test/fakeServer";
import { browserBackEnd } from "../../test/memoryBackEnds";
import { scriptedLocalLibrary, type ScriptedLibrary } from "../../test/scriptedLocalLibrary";
import { createDocument, type DocumentCreation } from "./createDocument";
import { installedOnDeviceWriter } from "./onDeviceWriter";

let script: ScriptedLibrary;

beforeEach(async () => {
  localStorage.clear();
  clearCipherKey();
  await deriveCipherKey(jwt({ sub: "user-1" }));
  script = scriptedLocalLibrary(["# Ferns", "[emotion:calm]\n\nThey like shade.\n"]);
  forgetLocalEngines();
  replaceLocalLibrary(() => Promise.resolve(script.library));
});

function creation(): DocumentCreation & { generateOnServer: ReturnType<typeof vi.fn> } {
  return {
    writer: installedOnDeviceWriter,
    generateOnServer: vi.fn(() => Promise.resolve("# From the server")),
    saveOnServer: vi.fn(() => Promise.resolve("srv-1")),
    store: browserBackEnd().documents,
    stripTags: stripReplyTags,
    now: () => 1000,
  };
}

// The fake engine waits for the test to let each model load.
async function loadWhenAsked(): Promise<void> {
  await vi.waitFor(() => expect(script.creations).toHaveLength(1));
  script.creations[0]!.succeed();
}

describe("the documents page's on-device writer", () => {
  it("writes with the downloaded model, tags removed, and the server is not asked", async () => {
    const [first] = localModelCatalog;
    script.kept.add(first!.id);
    const deps = creation();
    const written = createDocument({ title: "Ferns", type: "meeting_notes", prompt: "growing ferns" }, deps);
    await loadWhenAsked();
    const row = await written;
    expect(script.creations[0]!.modelId).toBe(first!.id);
    expect(row.content).toBe("# Ferns\n\nThey like shade.");
    expect(script.requests[0]!.messages[1]!.content).toContain('Write clear meeting notes with a Summary and Action Items about the following topic: "growing ferns".');
    expect(deps.generateOnServer).not.toHaveBeenCalled();
  });

  it("leaves the writing to the server while no model is downloaded", async () => {
    const deps = creation();
    const row = await createDocument({ title: "Ferns", type: "memo", prompt: "" }, deps);
    expect(deps.generateOnServer).toHaveBeenCalledWith("Ferns", "memo", undefined);
    expect(row.content).toBe("# From the server");
    expect(script.creations).toEqual([]);
  });
});
