// The message a failed turn shows: the connection's for the network errors browsers raise, else the general.
import { describe, expect, it } from "vitest";
import { turnFailureMessage } from "./streamFailure";

describe("turnFailureMessage", () => {
  it.each([
    [new TypeError("Failed to fetch"), "noConnection"],
    [new TypeError("NetworkError when attempting to fetch resource."), "noConnection"],
    [new TypeError("Load failed"), "noConnection"],
    [new TypeError("The network connection was lost."), "noConnection"],
    [new TypeError("cancelled"), "noConnection"],
    [new TypeError("Request Canceled"), "noConnection"],
    [new TypeError("The request timed out."), "noConnection"],
    [new TypeError("timeout"), "noConnection"],
    [new TypeError("Time Out"), "noConnection"],
    [new TypeError("Cannot read properties of undefined"), "somethingWrong"],
    [new Error("Failed to fetch"), "somethingWrong"],
    [new SyntaxError("Unexpected token"), "somethingWrong"],
    ["network", "somethingWrong"],
    [null, "somethingWrong"],
  ])("%s shows %s", (error, key) => {
    expect(turnFailureMessage(error)).toBe(key);
  });
});
