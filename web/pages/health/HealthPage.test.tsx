// The health page's clinical records against a scripted server: a server that could not be asked is
// the failure with Try again, never "No clinical records"; one without records for the person is.
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { storeTokens } from "../../api";
import { installFakeServer, reply, type Answer } from "../../test/fakeServer";
import HealthPage from "./HealthPage";

const consultation = { id: "r-1", recordType: "consultation", icdCodes: [], title: "Back pain assessment", content: {}, createdAt: "" };
let clinical: Answer;

beforeEach(() => {
  localStorage.clear();
  storeTokens("access-1", "refresh-1");
  installFakeServer((request) => (request.path.endsWith("/health/clinical") ? clinical(request) : reply({}, 404)));
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

describe("the clinical records", () => {
  it.each([
    ["a 500", () => reply({ error: "boom" }, 500)],
    ["no server", () => Promise.reject(new TypeError("Load failed"))],
  ])("with %s show the failure, not an empty list, and load on Try again", async (_, failure: Answer) => {
    clinical = failure;
    render(<HealthPage />);
    expect((await screen.findByRole("alert")).textContent).toContain("Couldn't load your clinical records.");
    expect(screen.queryByText("No clinical records")).toBeNull();
    clinical = () => reply({ records: [consultation] });
    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    expect(await screen.findByText("Back pain assessment")).toBeTruthy();
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("read as none when the server has no records service for the person (404)", async () => {
    clinical = () => reply({ error: "not found" }, 404);
    render(<HealthPage />);
    expect(await screen.findByText("No clinical records")).toBeTruthy();
    expect(screen.queryByRole("alert")).toBeNull();
  });
});
