<?php
// Puts the HTML fragment on stdin through WordPress's post filter, wp_kses_post,
// as WordPress runs it on what an author saves, and writes the result to stdout.
//
//   php wp-kses-post.php [WP_INCLUDES] < fragment.html > filtered.html
//
// WP_INCLUDES is the folder of WordPress's wp-includes (Debian's package's by
// default). Only the filter and the hooks it calls are loaded; no filter is
// hooked in, as none of WordPress's own default ones changes what the filter
// keeps (they escape stray "<" and filter block comments, which the page has
// not). The one function of the rest of WordPress that the filter calls is
// defined here.

declare(strict_types=1);

$includes = $argv[1] ?? '/usr/share/wordpress/wp-includes';
foreach (['plugin.php', 'kses.php'] as $file) {
	if (!is_readable("$includes/$file")) {
		fwrite(STDERR, "wp-kses-post.php: cannot read $includes/$file\n");
		exit(2);
	}
}

// WordPress's own list of the URL schemes that attributes may hold (its
// functions.php, which needs most of WordPress to load).
function wp_allowed_protocols() {
	return ['http', 'https', 'ftp', 'ftps', 'mailto', 'news', 'irc', 'irc6', 'ircs', 'gopher',
		'nntp', 'feed', 'telnet', 'mms', 'rtsp', 'sms', 'svn', 'tel', 'fax', 'xmpp', 'webcal',
		'urn'];
}

// The hooks (apply_filters, with nothing hooked in) and the filter itself.
require "$includes/plugin.php";
require "$includes/kses.php";

$fragment = stream_get_contents(STDIN);
if ($fragment === false) {
	fwrite(STDERR, "wp-kses-post.php: cannot read stdin\n");
	exit(1);
}
echo wp_kses_post($fragment);
