// Signed out, the See page offers only the way to sign in and back.
import { cleanup, render, screen } from "@testing-library/react";
import { HelmetProvider } from "react-helmet-async";
import { MemoryRouter } from "react-router";
import { afterEach, expect, it } from "vitest";
import SeePage from "./SeePage";

afterEach(cleanup);

it("shows the sign-in panel, leading back to this page, and no camera controls", () => {
  localStorage.removeItem("quvo_token");
  render(
    <HelmetProvider>
      <MemoryRouter>
        <SeePage />
      </MemoryRouter>
    </HelmetProvider>,
  );
  expect(screen.getByText("Sign in to use Quvo sees")).toBeTruthy();
  expect(screen.getByRole("link", { name: "Sign in" }).getAttribute("href")).toBe("/signin?redirect=/see");
  expect(screen.queryByRole("button", { name: "Start camera" })).toBeNull();
});
