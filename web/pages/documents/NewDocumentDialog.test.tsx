// The new-document dialog's failures: the server's own error text alone, else the page's words.
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ApiError, clearTokens, storeTokens } from "../../api";
import { translatorFor } from "../../i18n";
import type { DocumentCreation } from "./createDocument";
import { NewDocumentDialog } from "./NewDocumentDialog";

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
