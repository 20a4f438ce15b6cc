// The one route table of the page. The host decides the index and unknown addresses once, when the
// table is built: the desktop app's home is the talk screen (sign-in without a token), a browser shows
// the site's home page, its pages and a 404.
import { replace, type RouteObject } from "react-router";
import { getAccessToken } from "../../api";
import { signInPath, talkPath } from "../appPaths";
import { ErrorBoundary } from "../notices";
import { NotFoundPage } from "./NotFoundPage";
import { lazyPage, pageRoute, type PageRoute } from "./pageRoute";
import { loadWebHomePage } from "./pageRoutes";
import { ReferralRedirect } from "./ReferralRedirect";
import { RootLayout } from "../RootLayout";

function hostRoutes(isNativeHost: boolean): RouteObject[] {
  if (!isNativeHost) {
    return [
      { index: true, element: lazyPage(loadWebHomePage) },
      { path: "*", element: <NotFoundPage /> },
    ];
  }
  // Redirected before anything renders, so the app's first screen is drawn once, at its own address.
  return [
    { index: true, loader: () => replace(getAccessToken() !== null ? talkPath : signInPath) },
    { path: "*", loader: () => replace(talkPath) },
  ];
}

function NothingYet() {
  return null;
}

export function appRoutes(isNativeHost: boolean, pages: readonly PageRoute[]): RouteObject[] {
  return [
    {
      path: "/",
      element: <RootLayout />,
      errorElement: <ErrorBoundary />,
      // What shows while a redirect of the desktop app's home is worked out: the window's own black.
      HydrateFallback: NothingYet,
      children: [
        // The talk screen is the layout's own; its route only makes it visible.
        { path: "talk", element: null },
        { path: "r/:id", element: <ReferralRedirect /> },
        ...pages.map(pageRoute),
        ...hostRoutes(isNativeHost),
      ],
    },
  ];
}
