// Where the page region stands after each kind of navigation.
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, describe, expect, it } from "vitest";
import { PageRegion } from "./PageRegion";

function renderRegion() {
  const page = (name: string) => <p>{name}</p>;
  const router = createMemoryRouter(
    [
      {
        path: "/",
        element: <PageRegion />,
        children: [
          ...["learn", "wellbeing", "brief"].map((path) => ({ path, element: page(path) })),
          { path: "search", element: <input aria-label="Search" autoFocus /> },
        ],
      },
    ],
    { initialEntries: ["/learn"] },
  );
  render(<RouterProvider router={router} />);
  const region = screen.getByTestId("page-region");
  const scrollTo = (top: number) => {
    region.scrollTop = top;
    fireEvent.scroll(region);
  };
  return { router, region, scrollTo };
}

afterEach(cleanup);

describe("the page region's scroll", () => {
  it.each([
    ["a link", { replace: false }],
    ["a redirect", { replace: true }],
  ])("opens the page that %s leads to at its top", async (_, options) => {
    const { router, region, scrollTo } = renderRegion();
    scrollTo(444);
    await act(() => router.navigate("/wellbeing", options));
    expect(screen.getByText("wellbeing")).toBeTruthy();
    expect(region.scrollTop).toBe(0);
  });

  it("returns to where each entry was left on back and forward", async () => {
    const { router, region, scrollTo } = renderRegion();
    scrollTo(444);
    await act(() => router.navigate("/wellbeing"));
    scrollTo(120);
    await act(() => router.navigate(-1));
    expect(screen.getByText("learn")).toBeTruthy();
    expect(region.scrollTop).toBe(444);
    await act(() => router.navigate(1));
    expect(region.scrollTop).toBe(120);
  });

  it("stays where it is when only the query changes", async () => {
    const { router, region, scrollTo } = renderRegion();
    scrollTo(300);
    await act(() => router.navigate("/learn?tab=decks"));
    expect(region.scrollTop).toBe(300);
  });

  it("takes the focus nothing else holds, so the keys that scroll move the page, and leaves a page's own", async () => {
    const { router, region } = renderRegion();
    expect(document.activeElement).toBe(region);
    (document.activeElement as HTMLElement).blur();
    await act(() => router.navigate("/wellbeing"));
    expect(document.activeElement).toBe(region);
    await act(() => router.navigate("/search"));
    expect(document.activeElement).toBe(screen.getByRole("textbox", { name: "Search" }));
  });
});
