// The one route table of the page. The host decides the index and unknown addresses once, when the
// table is built: the desktop app's home is the talk screen, a browser shows the site's home page, its
// pages and a 404.
import { Navigate, type RouteObject } from "react-router";
import { talkPath } from "./appPaths";
import { ErrorBoundary } from "./ErrorBoundary";
import { NotFoundPage } from "./NotFoundPage";
import { lazyPage, pageRoute, type PageRoute } from "./pageRoute";
import { loadWebHomePage } from "./pageRoutes";
import { ReferralRedirect } from "./ReferralRedirect";
import { RootLayout } from "./RootLayout";

function hostRoutes(isNativeHost: boolean): RouteObject[] {
  if (!isNativeHost) {
    return [
      { index: true, element: lazyPage(loadWebHomePage) },
      { path: "*", element: <NotFoundPage /> },
    ];
  }
  const home = <Navigate to={talkPath} replace />;
  return [
    { index: true, element: home },
    { path: "*", element: home },
  ];
}

export function appRoutes(isNativeHost: boolean, pages: readonly PageRoute[]): RouteObject[] {
  return [
    {
      path: "/",
      element: <RootLayout />,
      errorElement: <ErrorBoundary />,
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
