// The new-document dialog's failures: the server's own error text alone, else the page's words; a server
// that never writes ends at the time limit, and Cancel stops the wait without losing what was typed.
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ApiError, clearTokens, storeTokens } from "../../api";
import { translatorFor } from "../../i18n";
import type { DocumentCreation } from "./createDocument";
import { NewDocumentDialog } from "./NewDocumentDialog";
import { kGenerationLimitMs } from "../shared";

const t = translatorFor("en", "documents");

beforeEach(() => storeTokens("access-1", "refresh-1"));
afterEach(() => {
  cleanup();
  clearTokens();
});

function creationFailing(error: unknown): DocumentCreation {
  return {
    writer: null,
    generateOnServer: () => Promise.reject(error),
    saveOnServer: vi.fn(),
    store: { saveDocument: vi.fn(), markDocumentSynced: vi.fn() },
    stripTags: (text) => text,
    now: () => 0,
  };
}

describe("a document the server could not write", () => {
  it.each([
    ["a refusal with its error", new ApiError(500, '{"error":"The writer is busy, try again in a minute."}'), "The writer is busy, try again in a minute."],
    ["a refusal without one", new ApiError(500, "<html>Internal Server Error</html>"), "Something went wrong."],
    ["a lost connection", new TypeError("Failed to fetch"), "Something went wrong."],
  ])("shows %s in words, never the raw answer", async (_, error, words) => {
    render(<NewDocumentDialog creation={creationFailing(error)} onCreated={vi.fn()} onClose={vi.fn()} t={t} />);
    fireEvent.change(screen.getByPlaceholderText(t("dialog.titlePlaceholder")), { target: { value: "Garden plan" } });
    fireEvent.click(screen.getByRole("button", { name: "Generate" }));
    expect(await screen.findByText(words)).toBeTruthy();
    expect(screen.getByRole("dialog").textContent).not.toMatch(/500|\{|Failed to fetch/);
  });
});

describe("a document the server never writes", () => {
  // A server that accepts the request and never answers; the wait ends only with the request's signal.
  function creationWaiting(): DocumentCreation & { signals: (AbortSignal | undefined)[] } {
    const signals: (AbortSignal | undefined)[] = [];
    return {
      ...creationFailing(null),
      signals,
      generateOnServer: (_topic, _type, signal) =>
        new Promise<string>((_resolve, reject) => {
          signals.push(signal);
          signal?.addEventListener("abort", () => reject(new DOMException("The operation was aborted.", "AbortError")));
        }),
    };
  }

  async function startWriting(creation: DocumentCreation & { signals: unknown[] }, onClose = vi.fn()) {
    render(<NewDocumentDialog creation={creation} onCreated={vi.fn()} onClose={onClose} t={t} />);
    fireEvent.change(screen.getByPlaceholderText(t("dialog.titlePlaceholder")), { target: { value: "Garden plan" } });
    fireEvent.change(screen.getByPlaceholderText(t("dialog.promptPlaceholder")), { target: { value: "Beds and paths" } });
    fireEvent.click(screen.getByRole("button", { name: "Generate" }));
    expect(screen.getByRole("button", { name: "Generating..." })).toBeTruthy();
    await vi.waitFor(() => expect(creation.signals).toHaveLength(1));
  }

  const typed = () => [
    (screen.getByPlaceholderText(t("dialog.titlePlaceholder")) as HTMLInputElement).value,
    (screen.getByPlaceholderText(t("dialog.promptPlaceholder")) as HTMLTextAreaElement).value,
  ];

  afterEach(() => vi.useRealTimers());

  it("gives up at the time limit, says it took too long and offers to try again with what was typed", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"], shouldAdvanceTime: true });
    const creation = creationWaiting();
    await startWriting(creation);
    await vi.advanceTimersByTimeAsync(kGenerationLimitMs - 1_000);
    expect(screen.getByRole("button", { name: "Generating..." })).toBeTruthy();
    await vi.advanceTimersByTimeAsync(1_000);
    expect(await screen.findByText(t("tookTooLong"))).toBeTruthy();
    expect(typed()).toEqual(["Garden plan", "Beds and paths"]);
    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    expect(screen.getByRole("button", { name: "Generating..." })).toBeTruthy();
    await vi.waitFor(() => expect(creation.signals).toHaveLength(2));
  });

  it("stops the wait on Cancel and keeps the dialog with what was typed; a second Cancel closes it", async () => {
    const creation = creationWaiting();
    const onClose = vi.fn();
    await startWriting(creation, onClose);
    fireEvent.click(screen.getByRole("button", { name: "Cancel" }));
    expect(creation.signals[0]?.aborted).toBe(true);
    expect(await screen.findByRole("button", { name: "Generate" })).toBeTruthy();
    expect(typed()).toEqual(["Garden plan", "Beds and paths"]);
    expect(screen.queryByRole("alert")).toBeNull();
    expect(screen.getByRole("dialog").textContent).not.toContain("Something went wrong.");
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole("button", { name: "Cancel" }));
    expect(onClose).toHaveBeenCalledOnce();
  });

  it("lets the request go when the dialog closes", async () => {
    const creation = creationWaiting();
    await startWriting(creation);
    cleanup();
    expect(creation.signals[0]?.aborted).toBe(true);
  });
});
