<?php
// Shows the saved post on stdin as WordPress shows a post written in the
// classic editor: through the filters WordPress's default-filters.php hooks
// on the_content, in their order (wptexturize, wpautop, shortcode_unautop,
// capital_P_dangit, do_shortcode, convert_smilies, ...), and writes the
// result to stdout.
//
//   php wp-the-content.php [WP_INCLUDES] < saved.html > shown.html
//
// The input is what wp-kses-post.php gives: the post as WordPress saves it.
// WordPress's own files are loaded, with its own list of hooks; nothing is
// translated (no language is loaded), and the site's options are those of a
// new site, given through WordPress's pre_option_ filters. Three of the
// hooked filters need a post, a database or the block registry, and change
// nothing on a page like this one; they are left out, by name, so that any
// filter a newer WordPress adds runs (or fails here) rather than being missed.

declare(strict_types=1);

$includes = rtrim($argv[1] ?? '/usr/share/wordpress/wp-includes', '/');
$files = ['load.php', 'plugin.php', 'kses.php', 'formatting.php', 'shortcodes.php',
	'functions.php', 'l10n.php', 'pomo/translations.php', 'media.php', 'default-filters.php'];
foreach ($files as $file) {
	if (!is_readable("$includes/$file")) {
		fwrite(STDERR, "wp-the-content.php: cannot read $includes/$file\n");
		exit(2);
	}
}
// functions.php finds option.php through these, as wp-settings.php defines them.
define('ABSPATH', dirname($includes) . '/');
define('WPINC', basename($includes));

foreach ($files as $file) {
	require "$includes/$file";
}

// The options the filters read, as a new site has them.
add_filter('pre_option_use_smilies', fn() => '1');
add_filter('pre_option_use_balanceTags', fn() => '0');
smilies_init();

// Left out, each for why it changes nothing on a classic post without images
// or links: do_blocks finds no block (a classic post is one freeform block,
// rendered as it stands), prepend_attachment acts on attachment pages only,
// and wp_replace_insecure_home_url rewrites the site's own http:// links.
$leftOut = ['do_blocks' => 9, 'prepend_attachment' => 10, 'wp_replace_insecure_home_url' => 10];
foreach ($leftOut as $filter => $priority) {
	if (!remove_filter('the_content', $filter, $priority)) {
		fwrite(STDERR, "wp-the-content.php: the_content has no $filter at $priority\n");
		exit(2);
	}
}

$saved = stream_get_contents(STDIN);
if ($saved === false) {
	fwrite(STDERR, "wp-the-content.php: cannot read stdin\n");
	exit(1);
}
// As the_content() prints it.
echo str_replace(']]>', ']]&gt;', apply_filters('the_content', $saved));
